// Right: the lengths that decide alone are checked first (the empty string
// nests, one character can't, nor can any odd number of them), then a stack.
function answer(input) {
  const line = input.trim();
  const n = line.length;
  if (n === 0) return 'O';
  if (n === 1) return 'X';
  if (n % 2 === 1) return 'X';
  const closerOf = { '(': ')', '[': ']', '{': '}' };
  const expected = [];
  for (const c of line) {
    if (c in closerOf) {
      expected.push(closerOf[c]);
    } else if (expected.pop() !== c) {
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
