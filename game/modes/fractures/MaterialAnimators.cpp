/*
 * Animates by writing to the renderer's shared material: one class advances a shader float, the
 * other moves a texture window over a sheet. Without a renderer or material the counters still run
 * but nothing is drawn.
 */
#include "game/modes/fractures/MaterialAnimators.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"

void AnimMatObject::Start() {
  rend = GetComponent<engine::MeshRenderer>();
  if (rend && rend->sharedMaterial()) rend->sharedMaterial()->shader = kTimeProperty;
  currentTime = 0.f;
  // Replaces a value set before Start; the shader time then gains 0.1 per game second.
  Speed = 0.1f;
}

void AnimMatObject::Update() {
  currentTime += engine::Time::deltaTime() * Speed;
  if (rend && rend->sharedMaterial()) rend->sharedMaterial()->SetFloat(kTimeProperty, currentTime);
}

void ScAnimTexSheet::Start() {
  // The window is one picture in size: 4 columns give a width of 0.25.
  scX = 1.f / frX;
  scY = 1.f / frY;
  renTextur = GetComponent<engine::MeshRenderer>();
  if (renTextur && renTextur->sharedMaterial()) renTextur->sharedMaterial()->SetTextureScale("_MainTex", {scX, scY});
  ShowPicture();
  tmSwapFrame -= waitTime;  // the first change comes at the first frame
}

void ScAnimTexSheet::ShowPicture() {
  if (renTextur && renTextur->sharedMaterial()) {
    // On a sheet of 4 by 2, iX = 2 and iY = 1 give the offset (0.5, 0.5).
    renTextur->sharedMaterial()->SetTextureOffset("_MainTex", {scX * static_cast<float>(iX), scY * static_cast<float>(iY)});
  }
}

void ScAnimTexSheet::Update() {
  tmSwapFrame -= engine::Time::deltaTime();
  if (tmSwapFrame <= 0.f) {
    ShowPicture();
    ++iX;
    tmSwapFrame = waitTime;
    engine::Debug::Log("waitTime 0  scX * " + std::to_string(iX));
  }
  // iX already names the next picture here, so it wraps before it is drawn: with 4 columns, 4
  // becomes 0 and the row moves on.
  if (static_cast<float>(iX) >= frX) {
    iX = 0;
    ++iY;
  }
  if (static_cast<float>(iY) >= frY) iY = 0;
}
