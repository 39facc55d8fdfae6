/*
 * Generates the SQL that seeds four linked Simples Nacional tables: periods, annex tables, revenue
 * bands and rates. Each public routine fills a list with INSERT texts and ends it with a SET
 * GENERATOR, and nothing is run here. The routines share no variables but depend on each other's
 * hand-numbered codes: the tables name periods 1 and 2, the bands name tables 1, 2 and 6, and the
 * rates name bands 1 to 40. Changing the numbering in one routine therefore means changing those
 * that follow it.
 */
#include "seed/Preenchesimplesnacional.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "seed/AliquotasSimplesNacional.h"
#include "seed/RotinasSemente.h"

namespace Preenchesimplesnacional {

namespace {

using Geralbrevanton::AA010_SN_VIGENCIAS;
using Geralbrevanton::AA011_SN_VIGTABELAS;
using Geralbrevanton::AA012_SN_FAIXAS;
using Geralbrevanton::AA013_SN_ALIQUOTAS;

// The rows carry explicit codes, so the generator is set to the last one used; otherwise later
// keys drawn from it could collide with the seeded rows.
QString SetGenerator(const QString& tabela, int n) {
    return QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(tabela) + QStringLiteral(" to ") +
           QString::number(n);
}

// Empties the list and runs the builder; whatever it raises leaves with the
// routine's own prefix.
template <typename F>
void Monta(const char* rotina, QStringList& lista, F&& corpo) {
    // The list is emptied inside the guarded part, so each routine replaces what the caller had in
    // it. If the builder fails midway, the list keeps the statements appended so far.
    RotinasSemente::Protege(rotina, [&] {
        lista.clear();
        corpo();
    });
}

// An amount in cents as SQL: whole amounts without decimals, others with two.
QString Valor(qint64 centavos) {
    // Expects an amount of zero or more. 12000000 becomes "120000" and 12000001 becomes
    // "120000.01"; the cents are padded to two digits, or one cent would read as ten.
    if (centavos % 100 == 0) return QString::number(centavos / 100);
    return QString::number(centavos / 100) + QLatin1Char('.') +
           QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

// The value padded with blanks to the width of its column: the statements
// line their values up, outside the quoted texts.
QString Coluna(const QString& valor, int largura) { return valor.leftJustified(largura, QLatin1Char(' ')); }

// A rate in ten-thousandths as SQL: "0" for zero, else "0.0400".
QString Aliquota(int dezMilesimos) {
    // The four-digit padding keeps small rates right: 86 becomes "0.0086" and 1161 becomes
    // "0.1161".
    if (dezMilesimos == 0) return QStringLiteral("0");
    return QString::number(dezMilesimos / 10000) + QLatin1Char('.') +
           QStringLiteral("%1").arg(dezMilesimos % 10000, 4, 10, QLatin1Char('0'));
}

using snaliquotas::kAliquotas;
using snaliquotas::kNomesAliquotas;

}  // namespace

void PreencheSnVigenciasTexto(QStringList& lista) {
    Monta("PreencheSnVigenciasTexto", lista, [&] {
        const QString ini = QStringLiteral("INSERT INTO ") + AA010_SN_VIGENCIAS +
                            QStringLiteral(" ( CODIGO, DESCRICAO, DATAINICIO, DATAFIM, LEGISLACAO ) VALUES ( ");
        lista << ini + QStringLiteral(
                           "1, 'TABELAS DO SIMPLES NACIONAL', '01/01/2000', '12/31/2011', "
                           "'RESOLUÇÃO CGSN' )");
        // The second period has no end date, so it is stored as open with NULL. The dates are
        // written month first, as '12/31/2011' in the first row shows.
        lista << ini + QStringLiteral(
                           "2, 'TABELAS DO SIMPLES NACIONAL 2', '01/01/2012', NULL, "
                           "'RESOLUÇÃO CGSN DE ' )");
        lista << SetGenerator(AA010_SN_VIGENCIAS, 2);
    });
}

void PreencheSnAnexosTexto(QStringList& lista) {
    Monta("PreencheSnAnexosTexto", lista, [&] {
        struct Anexo {
            const char* descricao;
            const char* obs;
        };
        const Anexo anexos[5] = {{"ANEXO I", "EMPRESAS COMERCIAIS"},
                                 {"ANEXO II", "INDUSTRIA"},
                                 {"ANEXO III", "EMPRESAS COMERCIAIS"},
                                 {"ANEXO IV", "EMPRESAS COMERCIAIS"},
                                 {"ANEXO V", "EMPRESAS COMERCIAIS"}};
        int codigo = 0;
        for (int vigencia = 1; vigencia <= 2; ++vigencia) {
            for (const Anexo& a : anexos) {
                ++codigo;
                // The arg calls bind to the last literal only, before the pieces are joined. The
                // two padded texts go in through one call, so neither is searched for place
                // markers.
                lista << QStringLiteral("INSERT INTO ") + AA011_SN_VIGTABELAS +
                             QStringLiteral(" ( CODIGO, COD_VIGENCIA, DESCRICAO, OBS ) VALUES ( %1, %2, %3 %4 )")
                                 .arg(codigo)
                                 .arg(vigencia, 2)
                                 .arg(Coluna(QStringLiteral("'") + QLatin1String(a.descricao) + QStringLiteral("',"), 12),
                                      Coluna(QStringLiteral("'") + QLatin1String(a.obs) + QStringLiteral("'"), 22));
            }
        }
        lista << SetGenerator(AA011_SN_VIGTABELAS, codigo);
    });
}

void PreencheSnFaixasTexto(QStringList& lista) {
    Monta("PreencheSnFaixasTexto", lista, [&] {
        // One run of consecutive bands for one annex table; values is the spelling of the SQL
        // keyword that its statements carry.
        struct Sequencia {
            int tabela;
            qint64 passoCentavos;
            int primeiraFaixa;
            const char* values;
        };
        // ANEXO I of each period from 0, then ANEXO II of the first period
        // from its second band.
        const Sequencia sequencias[3] = {
            {1, snaliquotas::kLarguraFaixaPeriodo1, 1, "VALUES"},
            {6, snaliquotas::kLarguraFaixaPeriodo2, 1, "VALUES"},
            {2, snaliquotas::kLarguraFaixaPeriodo1, 2, "Values"}};
        // Codes run on through the three runs: 1 to 20 for table 1, 21 to 40 for table 6 and 41 to
        // 59 for table 2. The rate routine counts on the first forty, so a new run belongs at the
        // end.
        int codigo = 0;
        for (const Sequencia& s : sequencias) {
            for (int n = s.primeiraFaixa; n <= 20; ++n) {
                ++codigo;
                // A band starts one cent above the end of the one before, leaving no gap or
                // overlap. Band 2 of the first period runs from 12000001 to 24000000 cents,
                // written as 120000.01 and 240000; band 1 starts at zero.
                const qint64 inicial = n == 1 ? 0 : s.passoCentavos * (n - 1) + 1;
                const qint64 final_ = s.passoCentavos * n;
                lista << QStringLiteral("INSERT INTO ") + AA012_SN_FAIXAS +
                             QStringLiteral(" ( CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL ) ") +
                             QLatin1String(s.values) +
                             QStringLiteral(" ( %1, %2, %3, %4 )")
                                 .arg(codigo)
                                 .arg(s.tabela)
                                 .arg(Valor(inicial), Valor(final_));
            }
        }
        lista << SetGenerator(AA012_SN_FAIXAS, codigo);
    });
}

void PreencheSnAliquotasTexto(QStringList& lista) {
    Monta("PreencheSnAliquotasTexto", lista, [&] {
        int ultimo = 0;
        // Bands 1 to 40 (the two ANEXO I tables) share the rates by position;
        // two runs of seven codes were skipped when the list was made.
        for (int faixa = 1; faixa <= 40; ++faixa) {
            // Band 21 is the first band of the second period and maps back to position 1, band 40
            // to position 20.
            const int posicao = faixa <= 20 ? faixa : faixa - 20;
            // Band 19 ends at code 133 and band 20 starts at 141, which leaves out 134 to 140;
            // band 24 ends at 175 and band 25 starts at 183, which leaves out 176 to 182.
            const int salto = faixa <= 19 ? 0 : (faixa <= 24 ? 7 : 14);
            const int primeiro = 7 * (faixa - 1) + 1 + salto;
            for (int k = 0; k < 7; ++k) {
                // Keeps the last code really written. Band 40 starts at 288 and ends at 294, so
                // the generator is set to 294, although only 280 rows are listed; a row count
                // would set it too low.
                ultimo = primeiro + k;
                lista << QStringLiteral("INSERT INTO ") + AA013_SN_ALIQUOTAS +
                             QStringLiteral(" ( CODIGO, COD_FAIXA, DESCRICAO, ALIQUOTA ) VALUES ( %1, %2, %3 %4 )")
                                 .arg(ultimo, 2)
                                 .arg(faixa, 2)
                                 .arg(Coluna(QStringLiteral("'") + QLatin1String(kNomesAliquotas[size_t(k)]) +
                                                 QStringLiteral("',"),
                                             16),
                                      Coluna(Aliquota(kAliquotas[posicao - 1][k]), 6));
            }
        }
        lista << SetGenerator(AA013_SN_ALIQUOTAS, ultimo);
    });
}

}  // namespace Preenchesimplesnacional
