// Right: every bracket that does not close the top of the stack is pushed,
// closers too; a closer pushed is never closed, so the string nests just
// where the stack ends empty.
function answer(input) {
  const line = input.trim();
  const pairs = ['()', '[]', '{}'];
  const stack = [];
  for (const c of line) {
    if (stack.length > 0 && pairs.includes(stack[stack.length - 1] + c)) {
      stack.pop();
    } else {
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
