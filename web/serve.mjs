// A small static server for the web builds, on this machine only.
//   node web/serve.mjs [--port N] <url-prefix>=<folder> ...
// e.g. node web/serve.mjs --port 8080 /=build-web/site_web/site
// Prints "serving http://127.0.0.1:<port>/" once listening. Also importable: serve(mounts, port).
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".mp3": "audio/mpeg",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
  ".ttf": "font/ttf",
};

// Finds the file for a URL path: the longest matching prefix wins; folders give index.html.
function locate(mounts, urlPath) {
  const match = mounts.filter((m) => urlPath === m.prefix.replace(/\/$/, "") || urlPath.startsWith(m.prefix))
    .sort((a, b) => b.prefix.length - a.prefix.length)[0];
  if (!match) return null;
  const rest = decodeURIComponent(urlPath.slice(match.prefix.length));
  const file = normalize(join(match.folder, rest));
  if (file !== match.folder && !file.startsWith(match.folder + sep)) return null;
  try {
    const info = statSync(file);
    if (info.isDirectory()) return locate([{ ...match, prefix: urlPath.replace(/\/?$/, "/") }], urlPath.replace(/\/?$/, "/index.html"));
    return info.isFile() ? { file, size: info.size } : null;
  } catch {
    return null;
  }
}

export function serve(mountList, port = 0) {
  const mounts = mountList.map(({ prefix, folder }) => ({
    prefix: prefix.endsWith("/") ? prefix : prefix + "/",
    folder: resolve(folder),
  }));
  const server = createServer((request, response) => {
    const urlPath = new URL(request.url, "http://localhost").pathname;
    const found = request.method === "GET" || request.method === "HEAD" ? locate(mounts, urlPath) : null;
    if (!found) {
      response.writeHead(404, { "content-type": "text/plain" });
      response.end("not found\n");
      return;
    }
    response.writeHead(200, {
      "content-type": TYPES[extname(found.file)] || "application/octet-stream",
      "content-length": found.size,
      "cache-control": "no-store",
    });
    if (request.method === "HEAD") response.end();
    else createReadStream(found.file).pipe(response);
  });
  return new Promise((done) => {
    server.listen(port, "127.0.0.1", () => done({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

function parseArgs(args) {
  let port = 8080;
  const mounts = [];
  for (let i = 0; i < args.length; i++) {
    if (args[i] === "--port") port = Number(args[++i]);
    else {
      const at = args[i].indexOf("=");
      if (at < 0) throw new Error(`expected <url-prefix>=<folder>, got ${args[i]}`);
      mounts.push({ prefix: args[i].slice(0, at), folder: args[i].slice(at + 1) });
    }
  }
  if (mounts.length === 0) throw new Error("nothing to serve: give <url-prefix>=<folder>");
  return { port, mounts };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { port, mounts } = parseArgs(process.argv.slice(2));
  const { url } = await serve(mounts, port);
  console.log(`serving ${url}`);
}
