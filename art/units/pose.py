"""How a two-legged model stands or walks."""

import math
from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Pose:
    stride: Optional[float] = None  # Share of the walk cycle; None when standing.
    crouch: float = 0.0
    lean: float = 0.0  # Degrees backwards.
    recoil: float = 0.0
    firing: float = 0.0  # Size of the muzzle flash.

    def foot(self, side, reach):
        """How far a foot is behind the hips and above the ground."""
        if self.stride is None:
            return 0.25 * reach * side, 0.0
        angle = math.tau * self.stride + (0 if side > 0 else math.pi)
        return reach * math.cos(angle), 0.6 * reach * max(0.0, math.sin(angle))

    def sink(self, bounce):
        """How far the hips are below their standing height."""
        return self.crouch + (0 if self.stride is None else bounce * abs(math.cos(math.tau * self.stride)))


STANDING = Pose()
