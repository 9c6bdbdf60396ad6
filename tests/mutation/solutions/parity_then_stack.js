// Right: a string of odd length can't pair every bracket, so it is answered
// at once; an even one goes through a stack of the open brackets.
function answer(input) {
  const line = input.trim();
  if (line.length % 2 === 1) {
    return 'X';
  }
  const open = [];
  for (const c of line) {
    if (c === '(' || c === '[' || c === '{') {
      open.push(c);
    } else {
      const top = open.pop();
      if (!((top === '(' && c === ')') || (top === '[' && c === ']') || (top === '{' && c === '}'))) {
        return 'X';
      }
    }
  }
  return open.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
