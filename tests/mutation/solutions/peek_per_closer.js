// Right: a case for each closer, which pops the top of the stack when it is
// the closer's own opener and gives up otherwise.
function answer(input) {
  const line = input.trim();
  const stack = [];
  for (let i = 0; i < line.length; i++) {
    const c = line.charAt(i);
    const top = stack[stack.length - 1];
    switch (c) {
      case ')':
        if (top === '(') {
          stack.pop();
        } else {
          return 'X';
        }
        break;
      case ']':
        if (top === '[') {
          stack.pop();
        } else {
          return 'X';
        }
        break;
      case '}':
        if (top === '{') {
          stack.pop();
        } else {
          return 'X';
        }
        break;
      default:
        stack.push(c);
    }
  }
  return stack.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
