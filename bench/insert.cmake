brevanton_bench(insert_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/insert_bench.cpp LIBS platform_fb)
