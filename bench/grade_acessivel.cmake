brevanton_bench(grade_acessivel_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/grade_acessivel_bench.cpp LIBS platform_ui platform_fb)
