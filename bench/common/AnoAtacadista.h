#pragma once

// A wholesaler's year of NF-e, generated as the files an auditor receives,
// and the year's totals summed from those files by code of its own (pugixml
// and whole numbers of cents; nothing of the program's).
//
// The wholesaler (kCnpjEstab, in the home state kUfSede) buys from 60
// suppliers of six states and sells to 200 customers, 10 items a note, over
// kProdutos products of kNcms NCMs. Two notes in five are entries. One
// supplier is in AC, a state the shipped routes do not reach, and one entry
// note in 250 is emitted on 31 December by a supplier of another state, so
// that it arrives in the next year. Every other entry is emitted by 27
// December. The same size always gives the same files.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace anoatacadista {

constexpr int kNotasPadrao = 100000;
constexpr int kAno = 2023;
constexpr int kProdutos = 3000;
constexpr int kNcms = 124;
constexpr int kItensPorNota = 10;
constexpr int kFornecedores = 60;
constexpr int kClientes = 200;
// The rate a new product's taxation row takes when the company sets none.
constexpr int kAliquotaInterna = 18;
extern const char* const kCnpjEstab;
extern const char* const kInscricaoEstab;
extern const char* const kUfSede;
// The state of the supplier the shipped routes leave out.
extern const char* const kUfSemRota;

// The folders the files go to, under the folder given to GeraAno.
extern const char* const kPastaEntradas;
extern const char* const kPastaSaidas;

// Writes the year's notes (authorised nfeProc documents, one a file) into
// pasta/entradas and pasta/saidas; gives every file's path. Throws
// std::runtime_error when a file cannot be written.
std::vector<std::string> GeraAno(const std::string& pasta, int notas);

// Notes, items and sums of a set of notes; amounts in cents, quantities in
// ten-thousandths of a unit.
struct Soma {
    int64_t notas = 0, itens = 0, vprod = 0, vbc = 0, vicms = 0, qtd = 0;
    Soma& operator+=(const Soma& o);
    Soma& operator-=(const Soma& o);
};

struct Totais {
    int arquivos = 0;
    Soma entradas;  // every note addressed to the wholesaler
    Soma semRota;   // of those, the ones from a state without a route
    Soma aposAno;   // of those, the ones that arrive after 31 December
    Soma saidas;    // every note the wholesaler emitted
    // The entries from another state than the home state that arrive within
    // the year from a state with a route.
    Soma deOutroEstadoNoAno;
    // Of those arriving after 31 December, the ones from another state.
    Soma aposAnoDeOutroEstado;
    std::vector<std::string> chavesSemRota, chavesAposAno;
    // The partial anticipation of the entries from other states, item by
    // item to the cent (half away from zero), at the internal rate new
    // products are taxed at (kAliquotaInterna): the base times the
    // difference of rates (diferenca), and the base times the internal rate
    // less the ICMS of the note (debitoMenosCredito).
    int64_t antParcialDiferenca = 0, antParcialDebitoMenosCredito = 0;
    // The entries that arrive within the year from a state with a route.
    Soma EntradasNoAno() const;
};

// Reads every file with pugixml and sums it. Throws std::runtime_error on a
// file that cannot be read or does not have the expected groups.
Totais SomaArquivos(const std::vector<std::string>& arquivos);

// The year's SINTEGRA file of the same notes, written as pasta/SINTEGRA_<year>.TXT
// (records 10 and 11, a record 50 per rate of each note, a record 54 per
// item, a record 75 per product, record 90); gives its path.
std::string GeraSintegra(const std::string& pasta, int notas);

// A SINTEGRA file read by the record layouts' positions: lines, records 50,
// 54 and 75; the value and ICMS of the records 50 and the value of the
// records 54, in cents.
struct Sintegra {
    int64_t linhas = 0, registros50 = 0, registros54 = 0, registros75 = 0;
    int64_t valor50 = 0, icms50 = 0, valor54 = 0;
};
Sintegra SomaSintegra(const std::string& arquivo);

// The year's memory dump of the wholesaler's ECF (manufacturing number
// BE05077560070000001), written as pasta/ECF_<year>.TXT: the equipment's
// records E01 and E02, then day after day from 1 January a reduction Z
// (E12, E13, E17, E18) and the day's share of `cupons` coupons (E14), each
// with three items (E15) of ten products and its payment (E21); gives its path.
std::string GeraEcf(const std::string& pasta, int cupons);

// An ECF dump read by the record layouts' positions: lines, coupons (E14)
// and items (E15); the coupons' net totals and the items' net totals, in
// cents; the items' quantities in thousandths.
struct Ecf {
    int64_t linhas = 0, cupons = 0, itens = 0, totalCupons = 0, totalItens = 0, qtdItens = 0;
};
Ecf SomaEcf(const std::string& arquivo);

// Cents as "1234.56" (a minus before a negative amount).
std::string Reais(int64_t centavos);

}  // namespace anoatacadista
