// Right: a count of the open brackets of each kind says whether a closer has
// anything of its kind open, and whether all closed at the end; a stack
// beside it checks that a closer meets its own kind on top.
function answer(input) {
  const line = input.trim();
  const kinds = { '(': 0, ')': 0, '[': 1, ']': 1, '{': 2, '}': 2 };
  const count = [0, 0, 0];
  const stack = [];
  for (const c of line) {
    const kind = kinds[c];
    if (c === '(' || c === '[' || c === '{') {
      count[kind]++;
      stack.push(kind);
    } else {
      if (count[kind] === 0) return 'X';
      if (stack[stack.length - 1] !== kind) return 'X';
      stack.pop();
      count[kind]--;
    }
  }
  return count[0] === 0 && count[1] === 0 && count[2] === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
