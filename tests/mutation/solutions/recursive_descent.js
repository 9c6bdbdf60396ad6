// Right: recursive descent, one call for each group that an opener starts.
const closerOf = { '(': ')', '[': ']', '{': '}' };

function answer(input) {
  const s = input.trim();
  let pos = 0;

  // Reads groups up to a closer or the end; false where a group does not
  // end with its own closer.
  function groups() {
    while (pos < s.length && closerOf[s[pos]]) {
      const closer = closerOf[s[pos]];
      pos++;
      if (!groups() || s[pos] !== closer) return false;
      pos++;
    }
    return true;
  }

  return groups() && pos === s.length ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
