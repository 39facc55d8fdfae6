brevanton_bench(ecf_importa_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ecf_importa_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
