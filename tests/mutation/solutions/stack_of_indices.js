// Right: the kinds of the open brackets, 0 to 2, in an array as long as the
// line, with an index of its top, as in C.
const OPEN = '([{';
const CLOSE = ')]}';

function answer(input) {
  const s = input.trim();
  const stack = new Array(s.length);
  let top = 0;
  for (let i = 0; i < s.length; i++) {
    const kind = OPEN.indexOf(s[i]);
    if (kind >= 0) {
      stack[top++] = kind;
    } else {
      if (top === 0 || stack[top - 1] !== CLOSE.indexOf(s[i])) return 'X';
      top--;
    }
  }
  return top === 0 ? 'O' : 'X';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
