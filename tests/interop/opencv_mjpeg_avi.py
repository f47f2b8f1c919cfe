"""Writes a Motion JPEG AVI with OpenCV's own MJPEG writer, which pads each JPEG with zero
bytes after its end-of-image marker.

usage: opencv_mjpeg_avi.py OUTPUT FRAMES WIDTH HEIGHT FPS
Exit status 3 when OpenCV is not installed, 4 when its writer cannot be opened.
"""
import sys

try:
    import cv2
    import numpy
except ImportError:
    sys.exit(3)


def main():
    output, frames, width, height, fps = sys.argv[1], *map(int, sys.argv[2:6])
    writer = cv2.VideoWriter(output, cv2.CAP_OPENCV_MJPEG, cv2.VideoWriter_fourcc(*"MJPG"), fps,
                             (width, height))
    if not writer.isOpened():
        sys.exit(4)
    for i in range(frames):
        image = numpy.zeros((height, width, 3), numpy.uint8)
        image[:] = ((i * 7) % 256, (i * 3) % 256, 100)
        cv2.putText(image, str(i), (10, height // 2), cv2.FONT_HERSHEY_SIMPLEX, 1,
                    (255, 255, 255), 2)
        writer.write(image)
    writer.release()


main()
