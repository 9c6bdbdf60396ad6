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
  // Every string up to MAX_LENGTH, in order of length, built one character
  // at a time along with what the right check has open.
  let layer = [{ text: '', open: [], broken: false }];
  for (let length = 1; length <= MAX_LENGTH && wrong === null; length++) {
    const next = [];
    for (const { text, open, broken } of layer) {
      for (const c of BRACKETS) {
        const string = { text: text + c, open, broken };
        if (c in CLOSER_OF) {
          string.open = open.concat(CLOSER_OF[c]);
        } else if (!broken) {
          string.broken = open[open.length - 1] !== c;
          string.open = open.slice(0, -1);
        }
        const right = !string.broken && string.open.length === 0 ? 'O' : 'X';
        compared++;
        if (answerOf(solve, `${string.text}\n`) !== right) {
          wrong = { text: string.text, answer: answerOf(solve, `${string.text}\n`), right };
          break;
        }
        if (length < MAX_LENGTH) next.push(string);
      }
      if (wrong !== null) break;
    }
    layer = next;
  }
  for (const text of wrong === null ? longStrings() : []) {
    compared++;
    const right = rightAnswer(text);
    if (answerOf(solve, `${text}\n`) !== right) {
      wrong = { text, answer: answerOf(solve, `${text}\n`), right };
      break;
    }
  }
  return { wrong, compared, emptyRight: answerOf(solve, '\n') === 'O' };
}

module.exports = { compare, rightAnswer };

if (require.main === module) {
  process.stdout.write(JSON.stringify(compare(require(process.argv[2]))));
}
