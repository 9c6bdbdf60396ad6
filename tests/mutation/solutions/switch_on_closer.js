// Right: a switch on each character, with a case for each closer that
// checks the opener on top of the stack.
function answer(input) {
  const line = input.split('\n')[0];
  const open = [];
  for (let i = 0; i < line.length; i++) {
    switch (line[i]) {
      case '(':
      case '[':
      case '{':
        open.push(line[i]);
        break;
      case ')':
        if (open.pop() !== '(') return 'X';
        break;
      case ']':
        if (open.pop() !== '[') return 'X';
        break;
      case '}':
        if (open.pop() !== '{') return 'X';
        break;
    }
  }
  return open.length > 0 ? 'X' : 'O';
}

module.exports = answer;
// Stryker disable all: reading the input and printing the answer, which the judge script does itself
if (require.main === module) {
  console.log(answer(require('fs').readFileSync(0, 'utf8')));
}
