// The shipped set, as the mutation tests read it: every case of a problem
// package's data folder (sample/N.in beside N.ans, and secret/), but those at
// the statement's largest length, which are there for time and memory. The
// C solutions' tests cover those; pair removal in JavaScript would take
// minutes on them.
const fs = require('fs');
const path = require('path');

const LONGEST_USED = 1000;

function readCases(dataFolder) {
  const cases = [];
  for (const group of ['sample', 'secret']) {
    const folder = path.join(dataFolder, group);
    for (const name of fs.readdirSync(folder).sort()) {
      if (!name.endsWith('.in')) continue;
      const input = fs.readFileSync(path.join(folder, name), 'utf8');
      if (input.length > LONGEST_USED + 1) continue;
      const answer = fs.readFileSync(path.join(folder, name.replace(/\.in$/, '.ans')), 'utf8');
      cases.push({ name: `${group}/${name}`, input, answer: answer.trim() });
    }
  }
  if (cases.length === 0) throw new Error(`no cases in ${dataFolder}`);
  return cases;
}

// What a solution answers, or why it gave no answer.
function answerOf(solve, input) {
  try {
    return String(solve(input)).trim();
  } catch (error) {
    return `an exception: ${error.message}`;
  }
}

module.exports = { readCases, answerOf };
