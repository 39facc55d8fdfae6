// Adaptation of an NCM database made by an older build to the current
// layout: one fixed list of steps, each guarded by the catalogue, run at
// every open, so a current database is left untouched.
//
// Every step is its own unit and keeps the shared rule of the adaptations
// (db/schema/Adaptacao): a NOT NULL column is added nullable together with
// its move, its rows filled (0 where NULL: the editor sets the real value
// later), then declared NOT NULL, each stage committed and found again by its
// own test, so a step cut short is taken up where it stopped at the next
// open. A column is dropped only after the rows holding it were copied, with
// their key, into ANT_<table>; the old state column of the notes first hands
// its values to the column that replaces it.

#include "tools/ncm/Dmoddb.h"

#include "common/Rotinasfirebird.h"
#include "db/schema/Adaptacao.h"
#include "fb/Query.h"

#include <memory>
#include <vector>

namespace zelmonte {

namespace {

enum class Acao {
    Adiciona,        // bring a column to its end state
    Descarta,        // drop a column, its rows copied first when it holds values
    SubstituiColuna, // a new column takes the old one's values, then the old one goes
};

struct Passo {
    int numero;
    Acao acao;
    const char* tabela;
    const char* coluna;
    const char* tipo = nullptr;  // as added, without NOT NULL
    int posicao = 0;             // 0: stays where the add puts it
    bool notNull = false;
    const char* antiga = nullptr;  // SubstituiColuna: the column replaced
    const char* valor = nullptr;   // SubstituiColuna: the old column's value, as an expression
};

Passo Add(int n, const char* t, const char* c, const char* tipo, int pos = 0) { return {n, Acao::Adiciona, t, c, tipo, pos}; }
Passo AddNN(int n, const char* t, const char* c, const char* tipo, int pos) {
    Passo p = Add(n, t, c, tipo, pos);
    p.notNull = true;
    return p;
}

// The code column goes in before the position column, so that both reach
// the places the current layout gives them (second and third).
const std::vector<Passo>& Passos() {
    static const std::vector<Passo> passos = {
        {1, Acao::Descarta, "A003_CAD_NCM", "COD_CAPITULO"},
        AddNN(2, "A003_CAD_NCM", "COD_NCM", "INTEGER", 2),
        AddNN(3, "A003_CAD_NCM", "COD_POSICAO", "INTEGER", 3),
        AddNN(4, "A001_SECOES", "CAPITULO_INI", "INTEGER", 3),
        AddNN(5, "A001_SECOES", "CAPITULO_FIM", "INTEGER", 4),
        {6, Acao::SubstituiColuna, "CADLOTES_02NOTAS", "UF_ORIGEM", "CHAR(2)", 0, false, "UFORIGEM",
         "SUBSTRING(TRIM(UFORIGEM) FROM 1 FOR 2)"},
        Add(7, "CADLOTES_02NOTAS", "CNPJ_ORIGEM", "VARCHAR(21)"),
        Add(8, "CADLOTES_02NOTAS", "INSCRICAO_DESTINO", "VARCHAR(21)"),
        Add(9, "CADLOTES_02NOTAS", "DATA_EMISSAO", "DATE"),
        Add(10, "CADLOTES_03ANTPARCIAIS", "REDUCAO_BC", "NUMERIC(8,4)"),
        Add(11, "CADLOTES_03ANTTOTAIS", "REDUCAO_BC", "NUMERIC(8,4)"),
    };
    return passos;
}

// The indexes over the note's code of the batch's partial and total items.
struct IndiceDosItens {
    const char* nome;
    const char* tabela;
};
constexpr IndiceDosItens kIndicesDosItens[] = {
    {"IX_ANTPARCIAIS_CODIGONOTA", "CADLOTES_03ANTPARCIAIS"},
    {"IX_ANTTOTAIS_CODIGONOTA", "CADLOTES_03ANTTOTAIS"},
};

QString S(const char* c) { return c ? QString::fromLatin1(c) : QString(); }

adaptacao::Coluna ColunaDe(const Passo& p) {
    adaptacao::Coluna c;
    c.tabela = S(p.tabela);
    c.coluna = S(p.coluna);
    c.tipo = S(p.tipo);
    c.posicao = p.posicao;
    c.notNull = p.notNull;
    if (p.notNull) {
        c.preenche = adaptacao::Preenche::Valor;
        c.valor = QStringLiteral("0");
    }
    return c;
}

}  // namespace

void Tdmdb::AdaptaBancoDeDados() {
    // A query of its own for the column tests, freed also when a step fails.
    auto qr = std::make_unique<fb::Query>(db, &tr);
    adaptacao::Alvo a{db, tr, ibsql(), *qr};
    for (const Passo& p : Passos()) {
        switch (p.acao) {
            case Acao::Adiciona: adaptacao::CompletaColuna(a, ColunaDe(p)); break;
            case Acao::Descarta: adaptacao::DescartaColuna(a, S(p.tabela), S(p.coluna)); break;
            case Acao::SubstituiColuna: {
                adaptacao::Coluna c = ColunaDe(p);
                if (Rotinasfirebird::ExisteCampo(*qr, c.tabela, S(p.antiga))) {
                    // Filled where NULL while the old column is there; a cut
                    // between the add and the fill is filled at the next open.
                    c.preenche = adaptacao::Preenche::Valor;
                    c.valor = S(p.valor);
                    adaptacao::CompletaColuna(a, c);
                    adaptacao::DescartaColuna(a, c.tabela, S(p.antiga));
                } else {
                    adaptacao::CompletaColuna(a, c);
                }
                break;
            }
        }
        if (AposPasso) AposPasso(p.numero);
    }
    // The items of a note found by their note's code. One that another
    // transaction's open write on its table keeps from being made is left
    // to a later opening; the batch fill reads the items whole meanwhile.
    for (const IndiceDosItens& i : kIndicesDosItens)
        adaptacao::CriaIndice(a, QLatin1String(i.nome), QLatin1String(i.tabela), QStringLiteral("CODIGONOTA"));
    CommitRetaining();
}

}  // namespace zelmonte
