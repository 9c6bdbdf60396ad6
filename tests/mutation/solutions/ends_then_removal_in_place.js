// Right: a single character, or a closer first or an opener last, answers X
// at once; the empty string is nested. Otherwise a scan removes each
// adjacent matched pair in place and steps back one, since the characters
// either side of the pair are now neighbours.
function answer(input) {
  const s = input.trim().split('');
  if (s.length === 0) {
    return 'O';
  }
  if (s.length === 1 || ')]}'.includes(s[0]) || '([{'.includes(s[s.length - 1])) {
    return 'X';
  }
  let i = 0;
  while (i + 1 < s.length) {
    const pair = s[i] + s[i + 1];
    if (pair === '()' || pair === '[]' || pair === '{}') {
      s.splice(i, 2);
      i = Math.max(i - 1, 0);
    } else {
      i++;
    }
  }
  return s.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
