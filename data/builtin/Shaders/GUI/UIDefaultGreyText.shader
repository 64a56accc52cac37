// The disabled look of text.
@shader GUI/UIDefaultGreyText
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=alpha cull=off depthWrite=off
@fragment
void main() {
    vec4 tint = vColor * _Color;
    outColor = vec4(grey(tint.rgb), tint.a * texture(_MainTex, vUv).a);
}
