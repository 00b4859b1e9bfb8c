// The interface.
uniform vec4 screen;  // its size in pixels

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX

void main() {
    uv = inUv;
    tint = inColor;
    gl_Position = vec4(inPosition.xy / screen.xy * 2.0 - 1.0, 0.0, 1.0);
}

#else

void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(colorMap, uv);
#endif
}

#endif
