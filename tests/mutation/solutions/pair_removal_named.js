// Right, though slow on deep strings: while the string holds an adjacent
// matched pair, named one by one in the loop's condition, it removes one;
// what is left must be nothing.
function answer(input) {
  let s = input.trim();
  while (s.includes('()') || s.includes('[]') || s.includes('{}')) {
    s = s.replace('()', '').replace('[]', '').replace('{}', '');
  }
  return s === '' ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
