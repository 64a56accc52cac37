// An avatar, lit by a light of its own, in place of the scene's.
@shader Orvik/Character/CharacterDiffuse
@color _Color 1 1 1 1
@texture _MainTex
// The way that the light travels, in the world.
@vector _LightVector -0.3 -0.3 -0.9 0

@level 200
@pass
@fragment
void main() {
    outColor = vec4(fog(shade(baseColor().rgb, fromTheFront(_LightVector.xyz), vec3(1.0))), 1.0);
}

@level 0
@pass
@fragment
void main() {
    outColor = vec4(fog(baseColor().rgb), 1.0);
}
