// Right: unequal counts of a kind answer X at once; otherwise every adjacent
// matched pair is removed, a round at a time. A nested string needs a round
// a level, and no more than half its length.
function answer(input) {
  let s = input.trim();
  const count = { '(': 0, ')': 0, '[': 0, ']': 0, '{': 0, '}': 0 };
  for (const c of s) {
    count[c]++;
  }
  if (count['('] !== count[')'] || count['['] !== count[']'] || count['{'] !== count['}']) {
    return 'X';
  }
  const rounds = s.length / 2;
  for (let round = 0; round < rounds; round++) {
    s = s.replace(/\(\)|\[\]|\{\}/g, '');
  }
  return s.length === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
