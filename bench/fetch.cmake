brevanton_bench(fetch_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/fetch_bench.cpp LIBS platform_ui platform_fb)
