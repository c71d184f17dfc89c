// Runs the browser tests of the web builds: node tests/web/run.mjs [--builds <dir>] [name filter]
// The builds are expected in <dir>/<preset>/site (build-web/ of the repository by default).
// Ends with "web: N passed, N failed, N skipped"; skipped are the pending tests that still fail.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { startHarness } from "./harness.mjs";
import { PENDING, TESTS as CONTRACT_TESTS } from "./contract.mjs";
import { SPEEDUP_TESTS } from "./aquarium_speedup.mjs";
import { BROWSER_STORAGE_TESTS } from "./browser_storage.mjs";
import { RETURN_TESTS } from "./aquarium_return.mjs";

const repo = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const args = process.argv.slice(2);
let buildsDir = join(repo, "build-web");
const at = args.indexOf("--builds");
if (at >= 0) buildsDir = resolve(args.splice(at, 2)[1]);
const filter = args[0] || "";
const TESTS = [...CONTRACT_TESTS, ...SPEEDUP_TESTS, ...BROWSER_STORAGE_TESTS, ...RETURN_TESTS];

const names = new Set(TESTS.map(([name]) => name));
const stray = Object.keys(PENDING).filter((name) => !names.has(name));
if (stray.length > 0) {
  console.log(`PENDING names tests that do not exist: ${stray.join("; ")}`);
  process.exit(1);
}

const harness = await startHarness({ repo, buildsDir });
const totals = { passed: 0, failed: 0, skipped: 0 };
try {
  for (const [name, test] of TESTS) {
    if (!name.includes(filter)) continue;
    const waitsFor = PENDING[name];
    const started = Date.now();
    try {
      await test(harness);
      totals.passed++;
      console.log(`ok      ${name} (${Date.now() - started} ms)`);
      if (waitsFor) console.log(`        passes now: take it off PENDING in tests/web/contract.mjs`);
    } catch (error) {
      const first = String(error && error.message).split("\n")[0];
      if (waitsFor) {
        totals.skipped++;
        console.log(`pending ${name}: waits for ${waitsFor} (${first})`);
      } else {
        totals.failed++;
        console.log(`FAILED  ${name}\n${error && error.stack}`);
      }
    }
  }
} finally {
  await harness.close();
}
console.log(`web: ${totals.passed} passed, ${totals.failed} failed, ${totals.skipped} skipped`);
process.exitCode = totals.failed > 0 ? 1 : 0;
