brevanton_bench(transfescritas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/transfescritas_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
