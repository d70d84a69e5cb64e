# Every outside library is a Debian package installed by ./setup.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(ZXing REQUIRED)
find_package(utf8cpp QUIET)

# standalone Asio is header only
add_library(tav_asio INTERFACE)
target_compile_definitions(tav_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(tav_asio INTERFACE Threads::Threads)

# engine rendering: OpenGL ES 3 through EGL (headless) or an SDL2 window; pictures are
# decoded by libpng and libjpeg(-turbo) and written by libpng
pkg_check_modules(TAV_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(TAV_GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(TAV_SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# stb: only the icon renderer's PNG writer and a test's reading of a generated sheet
pkg_check_modules(TAV_STB REQUIRED IMPORTED_TARGET stb)

# engine text: rasterising, shaping, bidirectional runs
pkg_check_modules(TAV_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(TAV_HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(TAV_FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

# cloud-service stub of the link tests (cpp-httplib ships as a shared library)
pkg_check_modules(TAV_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# the video player of the camera streams (demuxing RTSP and HTTP, decoding, colour
# conversion) and the device cameras (V4L2 through the device layer)
pkg_check_modules(TAV_FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil libavdevice)

# the web view: WebKitGTK (4.1 API) laid out off-screen on an X display; a build without
# it keeps the null web view
pkg_check_modules(TAV_WEBKIT QUIET IMPORTED_TARGET webkit2gtk-4.1)

# the device location service: the GeoClue 2 client library (the service itself, on the
# system bus, is the machine's); a build without it has no location service
pkg_check_modules(TAV_GEOCLUE QUIET IMPORTED_TARGET libgeoclue-2.0)
