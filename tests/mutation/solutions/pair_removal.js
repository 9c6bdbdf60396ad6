// Right, though slow on deep strings: removes every adjacent matched pair,
// again and again, until nothing changes; what is left must be nothing.
function answer(input) {
  let s = input.trim();
  let before;
  do {
    before = s;
    s = s.replace(/\(\)|\[\]|\{\}/g, '');
  } while (s !== before);
  return s.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
