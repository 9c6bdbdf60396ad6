// The test that Stryker runs for each mutant: every solution on every case
// of the shipped set (cases.js), from the data folder that
// BRACKET_CASES_DATA names. It exits with status 1 at the first wrong
// answer, which kills the mutant.
const fs = require('fs');
const path = require('path');
const { readCases, answerOf } = require('./cases.js');

const cases = readCases(process.env.BRACKET_CASES_DATA);
const folder = path.join(__dirname, 'solutions');
for (const name of fs.readdirSync(folder).filter((file) => file.endsWith('.js')).sort()) {
  const solve = require(path.join(folder, name));
  for (const judged of cases) {
    const given = answerOf(solve, judged.input);
    if (given !== judged.answer) {
      console.error(`${name}, ${judged.name}: ${given}, not ${judged.answer}`);
      process.exit(1);
    }
  }
}
