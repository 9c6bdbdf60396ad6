// Right: for each opener, the closer it waits for goes on a stack, and each
// closer must be the one on top.
function answer(input) {
  const expected = [];
  for (const c of input.replace(/\s+$/, '')) {
    if (c === '(') {
      expected.push(')');
    } else if (c === '[') {
      expected.push(']');
    } else if (c === '{') {
      expected.push('}');
    } else if (expected.length === 0 || expected.pop() !== c) {
      return 'X';
    }
  }
  return expected.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
