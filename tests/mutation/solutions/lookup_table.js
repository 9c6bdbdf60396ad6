// Right: a stack of the open brackets, and a table from each closer to the
// opener it closes.
const openerOf = { ')': '(', ']': '[', '}': '{' };

function answer(input) {
  const line = input.trim();
  const stack = [];
  for (const c of line) {
    if (c in openerOf) {
      if (stack.length === 0 || stack.pop() !== openerOf[c]) {
        return 'X';
      }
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
