// The floor of an aquarium at rest in the browser: a page whose WebGL canvas, the game's size,
// copies one full-screen picture and as many fish-sized sprites each frame, blended, as the
// plain SDL floor window does on the desktop.

// Runs in the page: draws at every frame the page is offered.
function drawFloor(fish) {
  const canvas = document.createElement("canvas");
  canvas.width = 1280;
  canvas.height = 720;
  document.body.style.margin = "0";
  document.body.appendChild(canvas);
  const gl = canvas.getContext("webgl");
  const shader = (type, source) => {
    const s = gl.createShader(type);
    gl.shaderSource(s, source);
    gl.compileShader(s);
    return s;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER,
    "attribute vec2 p; attribute vec2 uv; varying vec2 t; void main() { t = uv; gl_Position = vec4(p.x / 640.0 - 1.0, 1.0 - p.y / 360.0, 0, 1); }"));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
    "precision mediump float; varying vec2 t; uniform sampler2D s; void main() { gl_FragColor = texture2D(s, t); }"));
  gl.linkProgram(program);
  gl.useProgram(program);
  // A generated picture: opaque, or an ellipse on a clear ground (a fish's outline).
  const picture = (width, height, ellipse) => {
    const px = new Uint8Array(width * height * 4);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const dx = (x - width / 2) / (width / 2), dy = (y - height / 2) / (height / 2);
        const i = (y * width + x) * 4;
        px.set([(x * 255) / width, (y * 255) / height, 160, ellipse && dx * dx + dy * dy > 1 ? 0 : 255], i);
      }
    }
    const texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, px);
    return texture;
  };
  const room = picture(1280, 720, false);
  const sprite = picture(90, 60, true);
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  const p = gl.getAttribLocation(program, "p"), uv = gl.getAttribLocation(program, "uv");
  gl.enableVertexAttribArray(p);
  gl.enableVertexAttribArray(uv);
  gl.vertexAttribPointer(p, 2, gl.FLOAT, false, 16, 0);
  gl.vertexAttribPointer(uv, 2, gl.FLOAT, false, 16, 8);
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
  const copy = (texture, x, y, w, h) => {
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([x, y, 0, 0, x + w, y, 1, 0, x, y + h, 0, 1, x + w, y + h, 1, 1]), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
  };
  let frame = 0;
  const draw = () => {
    frame += 1;
    gl.clear(gl.COLOR_BUFFER_BIT);
    copy(room, 0, 0, 1280, 720);
    for (let i = 0; i < fish; i++) copy(sprite, 380 + 460 * (0.5 + 0.5 * Math.sin(frame * 0.01 + i)), 220 + ((25 * i) % 300), 90, 60);
    requestAnimationFrame(draw);
  };
  requestAnimationFrame(draw);
}

// Opens the floor in a new page of the browser; returns the page.
export async function openFloorPage(browser, fish) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.setContent("<!doctype html><html><body></body></html>");
  await page.evaluate(drawFloor, fish);
  return page;
}
