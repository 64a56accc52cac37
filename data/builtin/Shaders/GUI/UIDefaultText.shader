// Text of the interface: the font's texture gives only the shape.
@shader GUI/UIDefaultText
@queue transparent
@color _Color 1 1 1 1
@texture _MainTex

@pass blend=alpha cull=off depthWrite=off
@fragment
void main() {
    outColor = vColor * _Color;
    outColor.a *= texture(_MainTex, vUv).a;
}
