#pragma once

#include "arena/ProjectileBrush.h"

// The looks of the officers' shots. One that serves several kinds of shot is stronger for the special one.
namespace zentara::arena {

void DrawDariusFalconProjectile(const ProjectileBrush& brush);
void DrawDariusInterceptor(const ProjectileBrush& brush);
void DrawJarekKobaltProjectile(const ProjectileBrush& brush);
void DrawLyraSurpriseProjectile(const ProjectileBrush& brush);
void DrawMarcusAegisProjectile(const ProjectileBrush& brush);
void DrawMarcusReserveProjectile(const ProjectileBrush& brush);
void DrawTaliaDroneProjectile(const ProjectileBrush& brush);

void DrawCassianUlvaneNet(const ProjectileBrush& brush);
void DrawKaelSturmkeilProjectile(const ProjectileBrush& brush);
void DrawMaraOverrideProjectile(const ProjectileBrush& brush);
void DrawHijackedProjectile(const ProjectileBrush& brush);
void DrawNyxPhantomProjectile(const ProjectileBrush& brush);

} // namespace zentara::arena
