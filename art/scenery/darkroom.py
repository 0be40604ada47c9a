"""Turns rendered linear light into finished pictures."""

import numpy as np
from PIL import Image

from kit import output


def blur(light, radius):
    """A Gaussian blur that wraps at the edges."""
    down, across = np.fft.fftfreq(light.shape[0])[:, None], np.fft.rfftfreq(light.shape[1])[None, :]
    kernel = np.exp(-2 * (np.pi * radius) ** 2 * (down ** 2 + across ** 2))[..., None]
    return np.fft.irfft2(np.fft.rfft2(light, axes=(0, 1)) * kernel, light.shape[:2], axes=(0, 1))


def bloom(light, radius, strength, threshold=0.5, edges="wrap"):
    """Lets the brightest places spill over their surroundings. `edges` is numpy's mode of continuing the picture."""
    margin = round(12 * radius)
    excess = light * np.clip(light.max(axis=2, keepdims=True) / threshold - 1, 0, 1)
    excess = np.pad(excess, ((margin, margin), (margin, margin), (0, 0)), edges)
    spill = blur(excess, radius) + blur(excess, 4 * radius)
    return light + strength * spill[margin:-margin, margin:-margin]


def over(back, front):
    """Lays premultiplied RGBA over RGB."""
    return front[..., :3] + back * (1 - front[..., 3:])


def develop(light):
    """The sRGB picture of linear RGB or premultiplied RGBA, its highlights rolled off."""
    alpha = light[..., 3:]
    colour = np.maximum(light[..., :3], 0) / (np.maximum(alpha, 1e-4) if alpha.size else 1)
    colour = np.where(colour < 0.6, colour, 0.6 + 0.4 * np.tanh((colour - 0.6) / 0.4))
    channels = np.dstack([colour ** (1 / 2.2), np.clip(alpha, 0, 1)])
    return Image.fromarray((channels * 255 + 0.5).astype(np.uint8))


def save_backdrop(picture, overlay, resource):
    """Writes resources/<resource>.jpg: the picture with a painted overlay of the same size."""
    path = output.path_of(resource).with_suffix(".jpg")
    finished = Image.alpha_composite(picture.convert("RGBA"), overlay).convert("RGB")
    finished.save(path, quality=87, subsampling=0, optimize=True)
    print(f"{resource}: {path.stat().st_size // 1024} KiB", flush=True)
