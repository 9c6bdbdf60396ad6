// Right: the open brackets kept in a string, the last character its top.
function answer(input) {
  const line = input.trim();
  let open = '';
  for (const c of line) {
    if ('([{'.includes(c)) {
      open += c;
    } else if (open.length > 0 && open[open.length - 1] === '([{'[')]}'.indexOf(c)]) {
      open = open.slice(0, -1);
    } else {
      return 'X';
    }
  }
  return open === '' ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
