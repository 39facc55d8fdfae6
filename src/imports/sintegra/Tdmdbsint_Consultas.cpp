// The read side of the SINTEGRA store and its clearing: every list is one
// SELECT on a pooled pair, values written through the literal routines,
// order texts checked by the query frame.

#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensOutros.h"
#include "common/RotinasConsulta.h"
#include "fb/Query.h"
#include "imports/sintegra/TVarDbImpSinte.h"
#include "imports/sintegra/Tdmdbsint.h"
#include "ui/DataSource.h"

namespace {

// Gives a text literal ready to stand after an equals sign: the statements here add no quotes
// around it. They carry their values in the SQL itself and bind no parameters, so a text value
// from a caller has to pass through this routine.
QString Texto(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

// The quotes are added here, around the date text that DataParaSql returns; callers must not add
// their own.
QString Data(const QString& valor) {
    return QLatin1Char('\'') + Rotinasgerais::DataParaSql(valor) + QLatin1Char('\'');
}

// The columns of the note lists, in their order.
const QStringList& ColunasNotas() {
    // The alias A has to match "FROM TIPO50 A" in ListaNotas, which joins these names with commas.
    // The two string pieces are glued together by the compiler, so the blank after TIPOEMITENTE is
    // what keeps it apart from VALORTOTAL.
    static const QStringList c = consulta::Colunas(
        "A", "CODIGO CODTIPO10 TIPO CNPJ INSCESTADUAL DATA UF MODELO SERIE SUBSERIE NUMERO CFOP TIPOEMITENTE "
             "VALORTOTAL BCICMS VALORICMS ISENTA_NTRIBU OUTRAS ALIQICMS SITUACAONOTA");
    return c;
}

}  // namespace

// Wider than Tabelas(): it also takes in tables such as TIPO56, TIPO70 and the raw lines of
// TIPONAOPREV. ApagaDadosTabelasSint walks it twice, once for the rows and once for the
// generators.
const QStringList& Tdmdbsint::TabelasRegistros() {
    static const QStringList t = {
        QStringLiteral("TIPO10"),  QStringLiteral("TIPO11"),  QStringLiteral("TIPO50"),      QStringLiteral("TIPO51"),
        QStringLiteral("TIPO53"),  QStringLiteral("TIPO54"),  QStringLiteral("TIPO55"),      QStringLiteral("TIPO56"),
        QStringLiteral("TIPO60A"), QStringLiteral("TIPO60M"), QStringLiteral("TIPO60R"),     QStringLiteral("TIPO61M"),
        QStringLiteral("TIPO61R"), QStringLiteral("TIPO70"),  QStringLiteral("TIPO71"),      QStringLiteral("TIPO74"),
        QStringLiteral("TIPO75"),  QStringLiteral("TIPO76"),  QStringLiteral("TIPO77"),      QStringLiteral("TIPO90"),
        QStringLiteral("TIPONAOPREV"), QStringLiteral("TIPOSREG")};
    return t;
}

// monta writes the SQL lines and may be called twice: by Consulta for the query, and again below
// to show the lines when that query fails. It must therefore give the same lines each time and
// change nothing outside its list.
ui::DataSource* Tdmdbsint::Lista(const char* operacao, bool grita, bool mostra, const Monta& monta,
                                 const QString& ordem, const QString& ordemPadrao) {
    const QString nome = QString::fromLatin1(operacao);
    const QString prefixo = grita ? QStringLiteral("ERRO ROTINA Tdmdbsint::") + nome + QStringLiteral("\n\n")
                                  : QStringLiteral("erro rotina Tdmdbsint::") + nome + QStringLiteral(":\n");
    try {
        return Consulta(consulta::OperacaoR(prefixo), monta, ordem, ordemPadrao);
    } catch (const consulta::ErroConsulta& e) {
        // An exhausted pool is raised as it stands, before any text.
        if (!mostra || e.message() == consulta::TextoPoolEsgotado()) throw;
        QStringList linhas;
        try {
            monta(linhas);
            // The two order texts differ in form: ordem holds just the columns and gets its ORDER
            // BY here, while ordemPadrao already carries its own. So "ANO" becomes "ORDER BY ANO",
            // and "order by CNPJ,ANO" is added as it stands. The default counts only when ordem is
            // empty.
            if (!ordem.isEmpty()) linhas << QStringLiteral("ORDER BY ") + ordem;
            else if (!ordemPadrao.isEmpty()) linhas << ordemPadrao;
        } catch (...) {
        }
        // If monta itself failed, for example on a key it could not convert, the window still
        // opens with the lines collected up to that point.
        FrExbeMensSintegra()->Execute(e.message(), linhas);
        // The inner catch has ended by now, so this raises the query's error again, not one that
        // came from rebuilding the lines. Showing the message does not replace the error: the
        // caller still receives it and gets no data source.
        throw;
    }
}

ui::DataSource* Tdmdbsint::AbreEmpresasExercicios(const QString& ordem) {
    return Lista(
        "AbreEmpresasExercicios", true, true,
        [](QStringList& l) {
            // MAX settles on one value per column when the files of a year disagree: with the
            // names ALFA and BETA the row shows BETA. Each column is settled alone, so name and
            // town may come from different files. The inner SELECT turns ANO into a real column,
            // which lets the outer one and the order text use it by name.
            l << QStringLiteral("SELECT") << QStringLiteral("CNPJ, ANO, INSCRICAO, NOME, MUNICIPIO, UF")
              << QStringLiteral("FROM") << QStringLiteral("(") << QStringLiteral("SELECT")
              << QStringLiteral("CNPJ,") << QStringLiteral("EXTRACT( YEAR FROM DATAINICIAL ) ANO,")
              << QStringLiteral("MAX(INSCESTADUAL) INSCRICAO,") << QStringLiteral("MAX(NOME) NOME,")
              << QStringLiteral("MAX(MUNICIPIO) MUNICIPIO,") << QStringLiteral("MAX(UF) UF")
              << QStringLiteral("FROM TIPO10") << QStringLiteral("GROUP BY CNPJ, EXTRACT(YEAR FROM DATAINICIAL)")
              << QStringLiteral(")");
        },
        ordem, QStringLiteral("order by CNPJ,ANO"));
}

ui::DataSource* Tdmdbsint::AbreEmpresasExercicios(const QString& cnpj, const QString& ordem) {
    // One row per file: the window opens the record lists by its key, so a
    // file that does not start on the first of its month is reached too.
    return Lista(
        "AbreEmpresasExercicios", true, true,
        [cnpj](QStringList& l) {
            // Year and month come from the first day of the file: one that runs from 15/03/2020 to
            // 14/04/2020 is listed as 2020, month 3. CODIGO closes the default order, so two files
            // that start in the same month keep a fixed sequence.
            l << QStringLiteral("SELECT")
              << QStringLiteral("CNPJ, ANO, MES, INSCRICAO, NOME, MUNICIPIO, UF, CODIGO, DATAINICIAL, DATAFINAL")
              << QStringLiteral("FROM") << QStringLiteral("(") << QStringLiteral("SELECT")
              << QStringLiteral("CNPJ,") << QStringLiteral("EXTRACT( YEAR FROM DATAINICIAL ) ANO,")
              << QStringLiteral("EXTRACT( MONTH FROM DATAINICIAL ) MES,") << QStringLiteral("INSCESTADUAL INSCRICAO,")
              << QStringLiteral("NOME,") << QStringLiteral("MUNICIPIO,") << QStringLiteral("UF,")
              << QStringLiteral("CODIGO,") << QStringLiteral("DATAINICIAL,") << QStringLiteral("DATAFINAL")
              << QStringLiteral("FROM TIPO10") << QStringLiteral(")")
              << QStringLiteral("WHERE CNPJ = ") + Texto(cnpj);
        },
        ordem, QStringLiteral("order by CNPJ,ANO,MES,CODIGO"));
}

QString Tdmdbsint::PegaCodigoTipo10(const QString& cnpj, const QString& data) {
    QString codigo;
    // Leitura hands the open query to the second function, which fills codigo through the
    // reference. Without a matching row codigo stays empty, and the AbreCs lists take an empty key
    // as "list nothing", so the result can be passed on to them unchecked.
    Leitura(consulta::OperacaoR(QStringLiteral("erro rotina Tdmdbsint::PegaCodigoTipo10:\n")),
            [&](QStringList& l) {
                l << QStringLiteral("select") << QStringLiteral("*") << QStringLiteral("from TIPO10")
                  << QStringLiteral("WHERE CNPJ = ") + Texto(cnpj) + QStringLiteral(" AND DATAINICIAL = ") + Data(data);
            },
            [&](fb::Query& q) {
                if (!q.Eof()) codigo = q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed();
            });
    return codigo;
}

ui::DataSource* Tdmdbsint::ListaRegistro(const char* operacao, const char* tabela, const QString& chave,
                                         const QString& ordem, const QString& ordemPadrao, bool mostra) {
    // The table name enters the SQL as it is, so it must be a constant of the code and not a text
    // typed in a window.
    const QString t = QString::fromLatin1(tabela);
    // TIPO10 is the parent row of a file and is found by its own key; the other tables point to it
    // through CODTIPO10. Key 12 gives "CODIGO = 12" for TIPO10 and "CODTIPO10 = 12" for TIPO50.
    const QString coluna = t == QLatin1String("TIPO10") ? QStringLiteral("CODIGO") : QStringLiteral("CODTIPO10");
    const bool sessenta = t == QLatin1String("TIPO60A");
    return Lista(
        operacao, false, mostra,
        [=](QStringList& l) {
            // A condition that is never true still opens a data source with the table's columns,
            // so the caller has a list to show and to give back, only without rows. A filled key
            // goes through InteiroSql, which writes it as a number.
            l << QStringLiteral("select") << QStringLiteral("*") << QStringLiteral("from ") + t;
            // No key (a month whose file was not found) lists nothing.
            const QString condicao = chave.trimmed().isEmpty()
                                         ? QStringLiteral("1 = 0")
                                         : coluna + QStringLiteral(" = ") + consulta::InteiroSql(chave);
            // The brackets do not change the condition; both forms select the same rows.
            if (sessenta) l << QStringLiteral("WHERE ( ") << condicao << QStringLiteral(" ) ");
            else l << QStringLiteral("WHERE ") + condicao;
        },
        ordem, ordemPadrao);
}

// The record lists below without a default order return their rows as the engine delivers them,
// unless the caller passes an order.
ui::DataSource* Tdmdbsint::AbreCsTipo10(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo10", "TIPO10", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo11(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo11", "TIPO11", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo50(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo50", "TIPO50", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo51(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo51", "TIPO51", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo53(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo53", "TIPO53", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo54(const QString& c, const QString& o) {
    // This order keeps the items of one note together, in item order within the note.
    return ListaRegistro("AbreCsTipo54", "TIPO54", c, o, QStringLiteral("ORDER BY CNPJ,SERIE,NUMERO,NUMITEM"));
}
ui::DataSource* Tdmdbsint::AbreCsTipo60M(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo60M", "TIPO60M", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo60A(const QString& c, const QString& o) {
    // The last argument turns on mostra: among the lists made through ListaRegistro, this is the
    // one whose failure is also shown in the message window, together with its SQL.
    return ListaRegistro("AbreCsTipo60A", "TIPO60A", c, o, QStringLiteral("ORDER BY CODREDZ, SITTRIB_ALIQUOTA"), true);
}
ui::DataSource* Tdmdbsint::AbreCsTipo60R(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo60R", "TIPO60R", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo70(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo70", "TIPO70", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo74(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo74", "TIPO74", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo75(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo75", "TIPO75", c, o); }
ui::DataSource* Tdmdbsint::AbreCsTipo90(const QString& c, const QString& o) { return ListaRegistro("AbreCsTipo90", "TIPO90", c, o); }

ui::DataSource* Tdmdbsint::AbreCsNaoPrevistos(const QString& chave, const QString& tipo, const QString& ordem) {
    return Lista(
        "AbreCsNaoPrevistos", false, false,
        [=](QStringList& l) {
            // One table holds the raw lines of several record types, so the key alone is not
            // enough and CODTIPO is compared too, as text. The default order by CODIGO is what
            // brings the lines back in file order; an order passed by the caller replaces it.
            l << QStringLiteral("select") << QStringLiteral("CODIGO, CODTIPO, TEXTOREG") << QStringLiteral("from TIPONAOPREV");
            if (chave.trimmed().isEmpty())
                l << QStringLiteral("WHERE 1 = 0");
            else
                l << QStringLiteral("WHERE CODTIPO10 = ") + consulta::InteiroSql(chave) + QStringLiteral(" AND CODTIPO = ") +
                         Texto(tipo);
        },
        ordem, QStringLiteral("ORDER BY CODIGO"));
}
// Records 55 and 61 are read from TIPONAOPREV and not from tables named after them. AbreCsTipo61
// with key 12 looks for CODTIPO10 = 12 and CODTIPO 61, so its columns are the three of the raw
// list.
ui::DataSource* Tdmdbsint::AbreCsTipo55(const QString& c, const QString& o) { return AbreCsNaoPrevistos(c, QStringLiteral("55"), o); }
ui::DataSource* Tdmdbsint::AbreCsTipo61(const QString& c, const QString& o) { return AbreCsNaoPrevistos(c, QStringLiteral("61"), o); }

ui::DataSource* Tdmdbsint::ListaNotas(const char* operacao, const char* cfops, const QString& inicio,
                                      const QString& fim, const QString& ordem) {
    // cfops is the inside of an IN list, with its quotes and commas already in place.
    const QString primeiros = QString::fromLatin1(cfops);
    return Lista(
        operacao, false, false,
        [=](QStringList& l) {
            // The first character of the CFOP decides the side of a note: 1102 falls among the
            // entries, 5102 among the outputs. A null CFOP matches neither list, because IN on a
            // null is not true; such notes come out in NotasSemCfop. BETWEEN takes in both end
            // dates, so a note dated on the last day of the period is listed.
            l << QStringLiteral("SELECT ") << ColunasNotas().join(QStringLiteral(", ")) << QStringLiteral("FROM TIPO50 A")
              << QStringLiteral("WHERE ( ")
              << QStringLiteral("SUBSTRING( A.CFOP FROM 1 FOR 1 ) IN ( ") + primeiros + QStringLiteral(" )")
              << QStringLiteral(" AND ( A.DATA BETWEEN ") + Data(inicio) + QStringLiteral(" AND ") + Data(fim) +
                     QStringLiteral(" )")
              << QStringLiteral(" ) ");
        },
        ordem, QStringLiteral("ORDER BY A.DATA"));
}

ui::DataSource* Tdmdbsint::CsNotasEntradas(const QString&, const QString& inicio, const QString& fim,
                                           const QString& ordem) {
    return ListaNotas("CsNotasEntradas", "'1', '2', '3'", inicio, fim, ordem);
}

ui::DataSource* Tdmdbsint::CsNotasSaidas(const QString&, const QString& inicio, const QString& fim,
                                         const QString& ordem) {
    return ListaNotas("CsNotasSaidas", "'5', '6', '7'", inicio, fim, ordem);
}

QStringList Tdmdbsint::NotasSemCfop(const QString& inicio, const QString& fim) {
    QStringList numeros;
    // COALESCE is needed for notes without a CFOP: NOT IN on a null is neither true nor false, and
    // the row would drop out. Turned into an empty text, it equals none of the six digits and is
    // listed. A CFOP of 0000 is listed as well, and 1102 is not. The digits must remain those of
    // CsNotasEntradas and CsNotasSaidas together, or a note could be missed or reported wrongly.
    Leitura(consulta::OperacaoR(QStringLiteral("erro rotina Tdmdbsint::NotasSemCfop:\n")),
            [&](QStringList& l) {
                // The notes neither list takes (CfopDeLista): the first
                // character of the CFOP none of theirs, or no CFOP at all.
                l << QStringLiteral("SELECT NUMERO FROM TIPO50")
                  << QStringLiteral("WHERE COALESCE( SUBSTRING( CFOP FROM 1 FOR 1 ), '' ) NOT IN ( '1', '2', '3', '5', '6', '7' )")
                  << QStringLiteral(" AND ( DATA BETWEEN ") + Data(inicio) + QStringLiteral(" AND ") + Data(fim) +
                         QStringLiteral(" )")
                  << QStringLiteral("ORDER BY DATA, NUMERO, CODIGO");
            },
            [&](fb::Query& q) {
                // There is no DISTINCT: a note stored in several rows gives its number once for
                // each of them. A period without such notes returns an empty list.
                for (; !q.Eof(); q.Next()) numeros << q.FieldByName(QStringLiteral("NUMERO")).AsString().trimmed();
            });
    return numeros;
}

ui::DataSource* Tdmdbsint::CsTipo60MTodos(const QString&, const QString& inicio, const QString& fim,
                                          const QString& ordem) {
    return Lista(
        "CsTipo60MTodos", false, false,
        [=](QStringList& l) {
            // Both end dates count, and without an order from the caller none is imposed.
            l << QStringLiteral("SELECT * ") << QStringLiteral("FROM TIPO60M A")
              << QStringLiteral("WHERE ( A.DATAEMISSAO BETWEEN ") + Data(inicio) + QStringLiteral(" AND ") + Data(fim) +
                     QStringLiteral(" )");
        },
        ordem, QString());
}

ui::DataSource* Tdmdbsint::CsTotais60AX60M() {
    return Lista(
        "CsTotais60AX60M", false, false,
        [](QStringList& l) {
            // The 60A lines are summed per day and machine before the join: lines of 100 and 50
            // become one row of 150. The outer join keeps a day that has no 60M row, with the
            // columns of B null, while a 60M row without 60A lines does not appear. If two 60M
            // rows match the same day and machine, the sum of 150 stands on both, so the column
            // should not be totalled without care. Neither file nor period is filtered.
            l << QStringLiteral("SELECT") << QStringLiteral("A.DATAEMISSAO,") << QStringLiteral("A.SERIEFABRICACAO,")
              << QStringLiteral("A.VALORACUMULADOTOTPARCI,") << QStringLiteral("B.CODIGO,")
              << QStringLiteral("B.VALORVENDABRUTA,") << QStringLiteral("B.VALORTOTALEQUIP") << QStringLiteral("FROM")
              << QStringLiteral("(") << QStringLiteral("SELECT") << QStringLiteral("DATAEMISSAO,")
              << QStringLiteral("SERIEFABRICACAO,")
              << QStringLiteral("SUM( VALORACUMULADOTOTPARCI ) VALORACUMULADOTOTPARCI") << QStringLiteral("FROM TIPO60A")
              << QStringLiteral("GROUP BY  DATAEMISSAO,SERIEFABRICACAO") << QStringLiteral(") A")
              << QStringLiteral("LEFT OUTER JOIN TIPO60M B")
              << QStringLiteral("ON ( B.DATAEMISSAO = A.DATAEMISSAO AND B.SERIEFABRICACAO = A.SERIEFABRICACAO )");
        },
        QString(), QString());
}

void Tdmdbsint::ApagaDadosTabelasSint() {
    try {
        // The rows first, every table; the generators, which no undo
        // reaches, only once every table is empty.
        Unidade([this] {
            for (const QString& t : TabelasRegistros()) ComandoNaUnidade({QStringLiteral("delete from ") + t});
            // No test is made that the generator exists, unlike in Tdmdbefd::ApagaDadosTabela. A
            // table added to TabelasRegistros needs a generator under the name NomeGenerator
            // gives, or this step fails.
            for (const QString& t : TabelasRegistros())
                ComandoNaUnidade({QStringLiteral("SET GENERATOR ") + Rotinasfirebird::NomeGenerator(t) +
                                  QStringLiteral(" TO 0")});
        });
    } catch (const std::exception& e) {
        // The cause stays in the text behind the name of the operation, and callers receive the
        // same error type as from the lists.
        throw consulta::ErroConsulta(QStringLiteral("ERRO ROTINA Tdmdbsint::ApagaDadosTabelasSint\n\n") +
                                     consulta::TextoDoErro(e));
    }
}

namespace {

// The first day of the audit's year as a date literal; empty while the
// year is not one.
QString InicioExercicio() {
    const QString ano = VarDbImpSinte.Exercicio.trimmed();
    bool ok = false;
    const int n = ano.toInt(&ok);
    // Length and value are both tested: "02020" has the value 2020 but five characters, and "0999"
    // has four but lies below 1900. Either one gives the empty text, which Movimento takes as "no
    // year known".
    if (!ok || ano.size() != 4 || n < 1900) return QString();
    // The year 2020 gives '01/01/2020', which reads the same whether the day or the month comes
    // first.
    return QStringLiteral("'01/01/") + ano + QLatin1Char('\'');
}

}  // namespace

ui::DataSource* Tdmdbsint::Movimento(const char* operacao, const QString* produto) {
    // A null produto asks for totals per product; a product code asks for single lines, filtered
    // on that code. The test is on the pointer, so an empty code still means lines.
    const bool porLinha = produto != nullptr;
    const QString codigo = porLinha ? Texto(*produto) : QString();
    // With 2020 as the year, an inventory of 31/12/2019 is opening stock because it lies before
    // 01/01/2020, one of 01/01/2020 because of its day, and one of 31/12/2020 is closing stock.
    // Without a valid year only the day of the month decides, and 31/12/2019 then counts as
    // closing.
    const QString inicio = InicioExercicio();
    // An inventory of the year before the audit's (the 31 December that
    // opens it) is opening stock, beside those of day 1.
    const QString abertura = inicio.isEmpty()
                                 ? QStringLiteral("EXTRACT( DAY FROM DATA ) = 1")
                                 : QStringLiteral("( EXTRACT( DAY FROM DATA ) = 1 OR DATA < ") + inicio + QStringLiteral(" )");
    // This is the exact opposite of abertura, so a dated inventory row enters one of the two and
    // not both. The two conditions must be changed together, or rows would be counted twice or
    // lost.
    const QString fechamento = inicio.isEmpty()
                                   ? QStringLiteral("EXTRACT( DAY FROM DATA ) > 1")
                                   : QStringLiteral("( EXTRACT( DAY FROM DATA ) > 1 AND DATA >= ") + inicio + QStringLiteral(" )");
    // Record 54 is split by the first digit of its CFOP; an item whose CFOP starts with anything
    // else enters neither side.
    const QString entradas = QStringLiteral("SUBSTRING( CFOP FROM 1 FOR 1 ) IN( '1', '2', '3' )");
    const QString saidas = QStringLiteral("SUBSTRING( CFOP FROM 1 FOR 1 ) IN( '5', '6', '7' )");
    return Lista(
        operacao, false, false,
        [=](QStringList& l) {
            // Line by line the column is used bare; for totals it is wrapped, so QUANTIDADE
            // becomes SUM( QUANTIDADE ).
            auto soma = [&](const char* coluna) {
                return porLinha ? QString::fromLatin1(coluna) : QStringLiteral("SUM( %1 )").arg(QLatin1String(coluna));
            };
            // One branch: the code, then nine columns of which two are filled.
            auto ramo = [&](const QString& tabela, const QString& cod, const QString& condicao, const QString& colCod,
                            int posQte, const char* qte, int posVlr, const char* vlr) {
                // posQte and posVlr are positions in this array: quantities at 0 to 3, values at 4
                // to 7, so the value belonging to a quantity sits four places further on. The
                // outer SELECT uses these names, and UNION ALL matches the branches by position,
                // which is why every branch writes all of them in the same order.
                static const char* nomes[] = {"QTE_INICIAL", "ENTRADAS", "SAIDAS", "QTE_FINAL",
                                              "VLR_INICIAL", "VALORENTRADAS", "VALORSAIDAS", "VLR_FINAL"};
                QStringList cols{cod};
                for (int i = 0; i < 8; ++i) {
                    // For positions 1 and 5 the entries branch writes its sums under ENTRADAS and
                    // VALORENTRADAS and 0 under the other six. Zeros, unlike nulls, keep the
                    // additions and subtractions of the outer SELECT from turning null.
                    const QString v = i == posQte ? soma(qte) : i == posVlr ? soma(vlr) : QStringLiteral("0");
                    cols << v + QLatin1Char(' ') + QLatin1String(nomes[i]);
                }
                l << QStringLiteral("SELECT") << cols.join(QStringLiteral(", ")) << QStringLiteral("FROM ") + tabela;
                QString onde = QStringLiteral("WHERE ") + condicao;
                if (porLinha) onde += QStringLiteral(" AND ") + colCod + QStringLiteral(" = ") + codigo;
                l << onde;
                if (!porLinha) l << QStringLiteral("GROUP BY ") + colCod;
            };
            // TIPO74 names its product column differently, so it is renamed here to fit the other
            // branches. The new name serves the column list only; WHERE and GROUP BY get the bare
            // column through colCod.
            const QString cod74 = QStringLiteral("CODIGOPRODUTO CODPRODSERV");
            const QString cod = QStringLiteral("CODPRODSERV");
            // The difference is opening plus entries minus outputs minus closing: 10 + 5 - 12 - 3
            // gives 0, a stock that agrees, and a closing count of 2 gives 1, one unit unaccounted
            // for. In the line list it is worked out per line, so a closing line of 3 alone shows
            // -3.
            l << QStringLiteral("SELECT") << QStringLiteral("A.CODPRODSERV,")
              << QStringLiteral("COALESCE( B.DESCRICAO, '' ) DESCRICAO,") << QStringLiteral("COALESCE( B.UNIDADE, '' ) UNIDADE,")
              << QStringLiteral("A.QTE_INICIAL, A.QTE_ENTRADAS, A.QTE_SAIDAS, A.QTE_FINAL,")
              << QStringLiteral("A.QTE_INICIAL + A.QTE_ENTRADAS - A.QTE_SAIDAS - A.QTE_FINAL DIFERENCA_QTE,")
              << QStringLiteral("A.VLR_INICIAL, A.VLR_ENTRADAS, A.VLR_SAIDAS, A.VLR_FINAL,")
              << QStringLiteral("A.VLR_INICIAL + A.VLR_ENTRADAS - A.VLR_SAIDAS - A.VLR_FINAL DIFERENCA_VLR")
              << QStringLiteral("FROM") << QStringLiteral("(") << QStringLiteral("SELECT") << QStringLiteral("CODPRODSERV,");
            // Both forms must deliver the same column names, since the SELECT above reads them
            // whichever form was built.
            if (porLinha)
                l << QStringLiteral("QTE_INICIAL, ENTRADAS QTE_ENTRADAS, SAIDAS QTE_SAIDAS, QTE_FINAL,")
                  << QStringLiteral("VLR_INICIAL, VALORENTRADAS VLR_ENTRADAS, VALORSAIDAS VLR_SAIDAS, VLR_FINAL");
            else
                l << QStringLiteral("SUM( QTE_INICIAL ) QTE_INICIAL, SUM( ENTRADAS ) QTE_ENTRADAS,")
                  << QStringLiteral("SUM( SAIDAS ) QTE_SAIDAS, SUM( QTE_FINAL ) QTE_FINAL,")
                  << QStringLiteral("SUM( VLR_INICIAL ) VLR_INICIAL, SUM( VALORENTRADAS ) VLR_ENTRADAS,")
                  << QStringLiteral("SUM( VALORSAIDAS ) VLR_SAIDAS, SUM( VLR_FINAL ) VLR_FINAL");
            l << QStringLiteral("FROM") << QStringLiteral("(");
            ramo(QStringLiteral("TIPO74"), cod74, abertura, QStringLiteral("CODIGOPRODUTO"), 0, "QUANTIDADE", 4, "VALOR");
            // UNION ALL and not UNION: two equal lines of a product are two movements, and UNION
            // would merge them into one.
            l << QStringLiteral("UNION ALL");
            ramo(QStringLiteral("TIPO54"), cod, entradas, cod, 1, "QUANTIDADE", 5, "VALORPRODUTO");
            l << QStringLiteral("UNION ALL");
            ramo(QStringLiteral("TIPO54"), cod, saidas, cod, 2, "QUANTIDADE", 6, "VALORPRODUTO");
            l << QStringLiteral("UNION ALL");
            // Record 60R goes to the same two output columns as the sales of record 54 and needs
            // no CFOP test. The condition that is always true fills the WHERE, so the product
            // filter can still be added with AND.
            ramo(QStringLiteral("TIPO60R"), cod, QStringLiteral("1 = 1"), cod, 2, "QUANTIDADE", 6, "VALORPRODUTO");
            l << QStringLiteral("UNION ALL");
            ramo(QStringLiteral("TIPO74"), cod74, fechamento, QStringLiteral("CODIGOPRODUTO"), 3, "QUANTIDADE", 7, "VALOR");
            l << QStringLiteral(")");
            // Each branch has already summed its own table, leaving up to five rows per product;
            // this second grouping brings them down to one.
            if (!porLinha) l << QStringLiteral("GROUP BY CODPRODSERV");
            // Product texts are reduced to one row per code before the join. Several files may
            // describe the same code, and joining them unreduced would repeat the movement rows.
            // The outer join keeps a product that has no record 75, and COALESCE then gives it an
            // empty description and unit.
            l << QStringLiteral(") A") << QStringLiteral("LEFT OUTER JOIN")
              << QStringLiteral("( SELECT CODPRODSERV, MAX( DESCRICAO ) DESCRICAO, MAX( UNIDADE) UNIDADE FROM TIPO75 "
                                "GROUP BY CODPRODSERV ) B")
              << QStringLiteral("ON( B.CODPRODSERV = A.CODPRODSERV )");
        },
        QString(), QString());
}

ui::DataSource* Tdmdbsint::CsEstMovimProds(const QString&) { return Movimento("CsEstMovimProds", nullptr); }

ui::DataSource* Tdmdbsint::CsEstMovimDetermProd(const QString& produto, const QString&) {
    // The address is needed only during the call: Movimento turns the code into a literal before
    // it builds the query.
    return Movimento("CsEstMovimDetermProd", &produto);
}

ui::DataSource* Tdmdbsint::EstimativaCaixa() {
    // The operation is set up by hand and goes straight to Consulta, since Lista takes no suffix
    // or SQL setting.
    consulta::Operacao op = consulta::OperacaoR(QStringLiteral("erro rotina Tdmdbsint::EstimativaCaixa:"));
    op.sufixo = QStringLiteral("\n\n");
    op.comSql = true;
    // Cancelled, denied and voided notes move no money.
    const QString valida = QStringLiteral(" AND COALESCE( SITUACAONOTA, '' ) NOT IN ( 'S', 'X', '2', '4' )");
    return Consulta(
        op,
        [=](QStringList& l) {
            // Three branches give entries, outputs and record 60A per month, each with zeros in
            // the columns of the others; the first one names the columns for all. The grouping
            // around them joins the three into one row per month. With outputs of 1000, ECF of 500
            // and entries of 800, the row shows receipts of 1500 and a balance of 700. A month
            // found in just one source still appears, with 0 for the rest. The situation filter
            // applies to record 50 alone.
            l << QStringLiteral("SELECT") << QStringLiteral("ANO, MES,") << QStringLiteral("NF_SAIDAS RECTO_NF_SAIDAS,")
              << QStringLiteral("ECF RECTO_ECF,") << QStringLiteral("NF_SAIDAS + ECF TOTAL_RECTOS,")
              << QStringLiteral("NF_ENTRADAS PGTO_NF_ENTRADAS,") << QStringLiteral("NF_SAIDAS + ECF - NF_ENTRADAS SALDO_LIQ_MENSAL")
              << QStringLiteral("FROM") << QStringLiteral("(") << QStringLiteral("SELECT")
              << QStringLiteral("ANO, MES, SUM( NF_ENTRADAS ) NF_ENTRADAS, SUM( NF_SAIDAS ) NF_SAIDAS, SUM( ECF_SAIDAS ) ECF")
              << QStringLiteral("FROM") << QStringLiteral("(")
              << QStringLiteral("SELECT EXTRACT( YEAR FROM DATA ) ANO, EXTRACT( MONTH FROM DATA ) MES,")
              << QStringLiteral("SUM( VALORTOTAL ) NF_ENTRADAS, CAST( 0 AS NUMERIC(18,2) ) NF_SAIDAS, CAST( 0 AS NUMERIC(18,2) ) ECF_SAIDAS")
              << QStringLiteral("FROM TIPO50")
              << QStringLiteral("WHERE SUBSTRING( CFOP FROM 1 FOR 1 ) IN ( '1', '2', '3' )") + valida
              << QStringLiteral("GROUP BY EXTRACT( YEAR FROM DATA ), EXTRACT( MONTH FROM DATA )")
              << QStringLiteral("UNION ALL")
              << QStringLiteral("SELECT EXTRACT( YEAR FROM DATA ) ANO, EXTRACT( MONTH FROM DATA ) MES,")
              << QStringLiteral("0, SUM( VALORTOTAL ), 0") << QStringLiteral("FROM TIPO50")
              << QStringLiteral("WHERE SUBSTRING( CFOP FROM 1 FOR 1 ) IN ( '5', '6', '7' )") + valida
              << QStringLiteral("GROUP BY EXTRACT( YEAR FROM DATA ), EXTRACT( MONTH FROM DATA )")
              << QStringLiteral("UNION ALL")
              << QStringLiteral("SELECT EXTRACT( YEAR FROM DATAEMISSAO ) ANO, EXTRACT( MONTH FROM DATAEMISSAO ) MES,")
              << QStringLiteral("0, 0, SUM( VALORACUMULADOTOTPARCI )") << QStringLiteral("FROM TIPO60A")
              << QStringLiteral("GROUP BY EXTRACT( YEAR FROM DATAEMISSAO ), EXTRACT( MONTH FROM DATAEMISSAO )")
              << QStringLiteral(")") << QStringLiteral("GROUP BY ANO,MES") << QStringLiteral(")");
        },
        QString(), QString());
}
