# The third-party code, all from Debian's packages. The system's include folder must stay off the
# cross compiler's path, so each library's own folder is linked into the build tree instead.
set(third_party ${CMAKE_BINARY_DIR}/third_party)
file(MAKE_DIRECTORY ${third_party})

find_path(STK_HEADERS FreeVerb.h PATHS /usr/include/stk REQUIRED)
find_path(JSON_HEADERS json.hpp PATHS /usr/include/nlohmann NO_DEFAULT_PATH REQUIRED)
file(CREATE_LINK ${STK_HEADERS} ${third_party}/stk SYMBOLIC)
file(CREATE_LINK ${JSON_HEADERS} ${third_party}/nlohmann SYMBOLIC)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${third_party})

if(NOT WIN32)
  find_library(STK_LIBRARY stk REQUIRED)
  target_link_libraries(third_party INTERFACE ${STK_LIBRARY})
  return()
endif()

# Debian has no STK library for Windows.
add_library(stk_compat STATIC compat/stk_members.cpp)
target_include_directories(stk_compat SYSTEM PRIVATE ${third_party})
target_link_libraries(stk_compat PRIVATE warnings)

# NanoVG's files are copied so that they find the current stb and not the copies beside them.
find_path(NANOVG_SOURCES nanovg_gl.h PATHS /usr/share/dpf/dgl/src/nanovg REQUIRED)
find_path(STB_HEADERS stb_truetype.h PATHS /usr/include/stb REQUIRED)
file(COPY ${NANOVG_SOURCES}/nanovg.c ${NANOVG_SOURCES}/nanovg.h ${NANOVG_SOURCES}/nanovg_gl.h
          ${NANOVG_SOURCES}/fontstash.h ${STB_HEADERS}/stb_image.h ${STB_HEADERS}/stb_truetype.h
          ${STB_HEADERS}/stb_image_write.h
     DESTINATION ${third_party})

if(NOT EXISTS ${third_party}/glad/src/gl.c)
  find_program(GLAD glad REQUIRED)
  execute_process(COMMAND ${GLAD} --quiet --reproducible --api=gl:compatibility=2.1
                          --extensions=GL_ARB_framebuffer_object --out-path ${third_party}/glad c
                  OUTPUT_QUIET ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

add_library(nanovg STATIC framework/graphics/nanovg_library.cpp ${third_party}/glad/src/gl.c)
target_include_directories(nanovg SYSTEM PUBLIC ${third_party} ${third_party}/glad/include)
target_compile_definitions(nanovg PUBLIC NANOVG_GL2 NVG_NO_STB STBI_ONLY_PNG STBI_NO_STDIO
                                         STBI_NO_THREAD_LOCALS)

find_path(FONT_FOLDER Roboto-Regular.ttf
          PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF REQUIRED)

target_link_libraries(third_party INTERFACE stk_compat nanovg)
