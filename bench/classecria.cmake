brevanton_bench(classecria_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/classecria_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app pranchelo_lib)
