brevanton_bench(xmljanela_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmljanela_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
