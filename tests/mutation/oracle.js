// Compares one solution with the right answer on every string of ( ) [ ] { }
// up to MAX_LENGTH characters, and on long strings: random ones, correctly
// nested ones, and deep ones. Run as: node oracle.js SOLUTION; it prints, as
// JSON, the first non-empty string that the solution answers wrong (or
// null), how many strings it compared, and whether it answers the empty
// string right.
const { answerOf } = require('./cases.js');

const MAX_LENGTH = 8;
const BRACKETS = '()[]{}';
const CLOSER_OF = { '(': ')', '[': ']', '{': '}' };

function rightAnswer(text) {
  const open = [];
  for (const c of text) {
    if (c in CLOSER_OF) open.push(CLOSER_OF[c]);
    else if (open.pop() !== c) return 'X';
  }
  return open.length === 0 ? 'O' : 'X';
}

// A fixed sequence of pseudo-random numbers in [0, 1), the same every run.
function randomSequence(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A correctly nested string of about `length` characters.
function nested(random, length) {
  let text = '';
  const open = [];
  while (text.length + open.length < length) {
    if (open.length > 0 && random() < 0.5) {
      text += open.pop();
    } else {
      const opener = '([{'[Math.floor(random() * 3)];
      text += opener;
      open.push(CLOSER_OF[opener]);
    }
  }
  return text + open.reverse().join('');
}

function longStrings() {
  const random = randomSequence(20261220);
  const strings = [];
  for (let i = 0; i < 2000; i++) {
    const length = 9 + Math.floor(random() * 32);
    let text = '';
    for (let j = 0; j < length; j++) text += BRACKETS[Math.floor(random() * 6)];
    strings.push(text);
  }
  for (let i = 0; i < 2000; i++) {
    const text = nested(random, 9 + Math.floor(random() * 60));
    strings.push(text);
    // The same with one character changed, which is seldom right.
    const at = Math.floor(random() * text.length);
    strings.push(text.slice(0, at) + BRACKETS[Math.floor(random() * 6)] + text.slice(at + 1));
  }
  for (const depth of [100, 1000]) {
    const openers = Array.from({ length: depth }, (_, i) => '([{'[i % 3]).join('');
    const closers = [...openers].reverse().map((c) => CLOSER_OF[c]).join('');
    strings.push(openers + closers, openers, openers + closers + closers[0], closers + openers);
  }
  return strings;
}

function compare(solve) {
  let compared = 0;
  let wrong = null;
  const check = (text, right) => {
    compared++;
    const answer = answerOf(solve, `${text}\n`);
    if (answer !== right) wrong = { text, answer, right };
    return wrong !== null;
  };
  // Every string of `length` characters that starts with `text`, built one
  // character at a time along with what the right check has open (the
  // closers it expects) and whether it has gone wrong; true where the
  // solution answers one of them wrong.
  const open = [];
  const visit = (text, broken, length) => {
    if (text.length === length) return check(text, !broken && open.length === 0 ? 'O' : 'X');
    for (const c of BRACKETS) {
      let stop;
      if (c in CLOSER_OF) {
        open.push(CLOSER_OF[c]);
        stop = visit(text + c, broken, length);
        open.pop();
      } else if (broken) {
        stop = visit(text + c, true, length);
      } else {
        const top = open.pop();
        stop = visit(text + c, top !== c, length);
        if (top !== undefined) open.push(top);
      }
      if (stop) return true;
    }
    return false;
  };
  // In order of length, so that the string reported is a shortest one.
  for (let length = 1; length <= MAX_LENGTH && !visit('', false, length); length++);
  for (const text of wrong === null ? longStrings() : []) {
    if (check(text, rightAnswer(text))) break;
  }
  return { wrong, compared, emptyRight: answerOf(solve, '\n') === 'O' };
}

module.exports = { compare, rightAnswer };

if (require.main === module) {
  process.stdout.write(JSON.stringify(compare(require(process.argv[2]))));
}
