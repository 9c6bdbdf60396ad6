// Right: the cheap checks first, an odd length and a closer first or an
// opener last, each answered X at once; then, for each closer, a branch for
// each bracket that can be on top of the stack, which pops or gives up.
function answer(input) {
  const line = input.trim();
  if (line.length % 2 !== 0) {
    return 'X';
  }
  if (line.length > 0 && (')]}'.includes(line[0]) || '([{'.includes(line[line.length - 1]))) {
    return 'X';
  }
  const stack = [];
  for (const c of line) {
    const top = stack.length > 0 ? stack[stack.length - 1] : 'none';
    if (c === '(' || c === '[' || c === '{') {
      stack.push(c);
    } else if (c === ')') {
      if (top === '(') {
        stack.pop();
      } else if (top === '[') {
        return 'X';
      } else if (top === '{') {
        return 'X';
      } else {
        return 'X';
      }
    } else if (c === ']') {
      if (top === '[') {
        stack.pop();
      } else if (top === '(') {
        return 'X';
      } else if (top === '{') {
        return 'X';
      } else {
        return 'X';
      }
    } else if (c === '}') {
      if (top === '{') {
        stack.pop();
      } else if (top === '(') {
        return 'X';
      } else if (top === '[') {
        return 'X';
      } else {
        return 'X';
      }
    }
  }
  return stack.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
