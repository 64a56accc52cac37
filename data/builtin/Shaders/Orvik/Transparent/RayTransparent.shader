// A ghost: faint where it faces the eye, glowing at its outline.
@shader Orvik/Transparent/RayTransparent
@queue transparent
@color _Color 0.5 0.5 0.5 1
@texture _MainTex

@pass blend=alpha depthWrite=off
@fragment
void main() {
    float edge = 1.0 - abs(dot(normalize(vNormal), toEye()));
    vec3 body = texture(_MainTex, vUv).rgb * _Color.rgb;
    outColor = vec4(body + _Color.rgb * edge, _Color.a * mix(0.35, 1.0, edge));
}
