brevanton_bench(ncm_tabunica_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ncm_tabunica_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
