// Reads Stryker's report of the mutants of the right solutions and sorts
// the ones that the shipped set let through: each is compared with the right
// answer on every string up to eight characters and on long ones
// (oracle.js). One that answers some non-empty string wrong is a mistake
// that the set misses, and fails the run. One that answers only the empty
// string wrong must answer the empty case wrong, which the statement that
// allows it adds. The rest are equivalent: no string tells them from the
// right solution. Prints the mutation score over the mutants that are not
// equivalent, and each survivor with its reason.
// Usage: node classify.js REPORT EMPTY_CASE_INPUT
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFile } = require('child_process');
const { answerOf } = require('./cases.js');

const [reportFile, emptyCaseInput] = process.argv.slice(2);
const report = JSON.parse(fs.readFileSync(reportFile, 'utf8'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mutants-'));
const WORKERS = Math.max(1, os.cpus().length);
const SECONDS_EACH = 120;

// The source of a file with one mutant's replacement put in; the report's
// lines and columns count from 1.
function mutatedSource(source, { location, replacement }) {
  const lineStarts = [0];
  for (let i = 0; i < source.length; i++) if (source[i] === '\n') lineStarts.push(i + 1);
  const offset = ({ line, column }) => lineStarts[line - 1] + column - 1;
  return source.slice(0, offset(location.start)) + replacement + source.slice(offset(location.end));
}

function describe(file, mutant) {
  const { line, column } = mutant.location.start;
  return `${file}:${line}:${column} ${mutant.mutatorName} -> ${JSON.stringify(mutant.replacement)}`;
}

// Runs the oracle on a solution, a survivor or one as written, in a process
// of its own, so that one which never ends is stopped.
function runOracle(survivor) {
  return new Promise((resolve) => {
    execFile(process.execPath, [path.join(__dirname, 'oracle.js'), survivor.module],
      { timeout: SECONDS_EACH * 1000, maxBuffer: 1 << 20 },
      (error, stdout) => resolve(error ? { hangs: true } : JSON.parse(stdout)));
  });
}

// What the oracle found wrong on the non-empty strings, or null: a string
// answered wrong, or no end in sight.
function foundWrong(result) {
  if (result.hangs) return `runs for over ${SECONDS_EACH} s on some string`;
  if (result.wrong === null) return null;
  const { text, answer, right } = result.wrong;
  return `answers ${JSON.stringify(text)} with ${answer}, not ${right}`;
}

// JUDGE on every item, WORKERS at a time; the results in the items' order.
async function inPool(items, judge) {
  const results = new Array(items.length);
  let next = 0;
  await Promise.all(Array.from({ length: WORKERS }, async () => {
    while (next < items.length) {
      const index = next++;
      results[index] = await judge(items[index]);
    }
  }));
  return results;
}

// Each solution as written must be right on every string that the oracle
// compares: Stryker's first run checks it against the cases alone, so a
// reference that is wrong where no case looks would pass, and its mutants'
// verdicts would mean nothing.
async function checkReferences() {
  const files = Object.keys(report.files);
  const results = await inPool(files.map((file) => ({ module: path.resolve(file) })), runOracle);
  const wrong = [];
  files.forEach((file, index) => {
    const fault = foundWrong(results[index]);
    if (fault !== null) wrong.push(`${file}: ${fault}`);
    else if (!results[index].emptyRight) wrong.push(`${file}: answers the empty string wrong`);
  });
  if (wrong.length > 0) {
    console.log(`right solutions that are wrong: ${wrong.length}`);
    wrong.forEach((line) => console.log(`  ${line}`));
    process.exit(1);
  }
  console.log(`right solutions, each right on all strings that the oracle compares: ${Object.keys(report.files).length}`);
}

async function main() {
  await checkReferences();
  const counts = {};
  const survivors = [];
  for (const [file, { source, mutants }] of Object.entries(report.files)) {
    for (const mutant of mutants) {
      counts[mutant.status] = (counts[mutant.status] || 0) + 1;
      if (mutant.status === 'Survived' || mutant.status === 'NoCoverage') {
        const module = path.join(scratch, `mutant-${mutant.id}.js`);
        fs.writeFileSync(module, mutatedSource(source, mutant));
        survivors.push({ file, mutant, module });
      }
    }
  }
  const results = await inPool(survivors, runOracle);

  const missed = [];
  const emptyOnly = [];
  const equivalent = [];
  survivors.forEach((survivor, index) => {
    const result = results[index];
    const name = describe(survivor.file, survivor.mutant);
    const fault = foundWrong(result);
    if (fault !== null) {
      missed.push(`${name}: ${fault}`);
    } else if (!result.emptyRight) {
      const answer = answerOf(require(survivor.module), fs.readFileSync(emptyCaseInput, 'utf8'));
      if (answer === 'O') missed.push(`${name}: wrong on the empty string, right on the empty case`);
      else emptyOnly.push(`${name}: answers the empty case with ${answer}`);
    } else {
      equivalent.push(`${name}: right on all ${result.compared} strings`);
    }
  });
  fs.rmSync(scratch, { recursive: true, force: true });

  const total = Object.values(counts).reduce((sum, count) => sum + count, 0);
  const detected = (counts.Killed || 0) + (counts.Timeout || 0);
  console.log(`mutants: ${total}; ${Object.entries(counts).map(([s, c]) => `${s} ${c}`).join(', ')}`);
  console.log(`Stryker's score, over all tested mutants: ${(100 * detected / (detected + survivors.length)).toFixed(1)}%`);
  console.log(`equivalent, in both statements: ${equivalent.length}`);
  equivalent.forEach((line) => console.log(`  ${line}`));
  console.log(`wrong only on the empty string, so equivalent where the statement forbids it, and caught by the empty case where it allows it: ${emptyOnly.length}`);
  emptyOnly.forEach((line) => console.log(`  ${line}`));
  const score = 100 * detected / (detected + missed.length);
  console.log(`mutation score over the mutants that are not equivalent: ${detected} of ${detected + missed.length}, ${score.toFixed(1)}%`);
  if (missed.length > 0) {
    console.log(`not equivalent, and let through by the shipped set: ${missed.length}`);
    missed.forEach((line) => console.log(`  ${line}`));
    process.exit(1);
  }
}

main();
