// Right: pops an opener for every closer, then checks, closer by closer, the
// kinds that it must not have met.
function answer(input) {
  const s = input.trim();
  const open = [];
  for (const c of s) {
    if (c === '(' || c === '[' || c === '{') {
      open.push(c);
      continue;
    }
    const top = open.pop();
    if (top === undefined) return 'X';
    if (c === ')' && (top === '[' || top === '{')) return 'X';
    if (c === ']' && (top === '(' || top === '{')) return 'X';
    if (c === '}' && (top === '(' || top === '[')) return 'X';
  }
  return open.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
