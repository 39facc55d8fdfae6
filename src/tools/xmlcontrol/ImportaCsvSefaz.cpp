/*
 * Reads delimited files of the tax authority and stores their records in the control database,
 * under the CNPJ of the chosen establishment. One layout per file type ties the fields of the file
 * to the columns of a table, and the reading, the conversion and the SQL text are all built from
 * it. A record passes through Valores, which gives its column values or throws a refusal that
 * costs that line alone. LeCsvSefaz does this for records already read, without a database;
 * ImportaCsvSefaz does it record by record from a reader, skipping stored keys and inserting the
 * rest. Both keep refusals in line order for the summary text.
 */
#include "tools/xmlcontrol/ImportaCsvSefaz.h"

#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "text/LeitorRegistros.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace miraduto {

namespace {

// Where a column's value comes from.
enum class Origem {
    Chave,     // the 44 digits of the field
    Cnpj,      // the selected establishment's CNPJ
    Numero,    // the digits of the field, as a whole number
    Texto,     // the field as it stands, not empty
    Data,      // the date dd/mm/yyyy at the head of the field
    Valor,     // an amount with a decimal comma, strictly read
    Ano,       // the year of the date field
    Mes,       // the month of the date field
};

// Ties one table column to its source. campo counts from 1, while the record and the field list
// count from 0, so readers of it subtract 1.
struct Coluna {
    const char* nome;
    Origem origem;
    int campo;  // 1-based; 0 for the CNPJ
};

// The order of colunas is at once the order of the INSERT's columns, of its markers and of the
// values bound to them. CHAVE must stay first, because the import looks a record up by its first
// value.
struct Layout {
    const QString* tabela;
    text::LeiauteRegistros leiaute;
    std::vector<Coluna> colunas;
};

// The date and the key sit at these positions in all four layouts. Valores reads the date through
// kCampoData without asking the layout, so a layout with its date elsewhere would need a change
// there too.
constexpr int kCampoData = 4;
constexpr int kCampoChave = 6;

// The fields of a file of the tax authority: a heading line, then a record
// a line. A date may carry its time after a blank and a key its digits in
// groups, both checked here; the texts are measured against their columns.
text::LeiauteRegistros LeiauteDe(const QList<text::CampoRegistro>& campos) {
    text::LeiauteRegistros l;
    l.cabecalho = 1;
    l.camposAMais = true;
    l.campos = campos;
    return l;
}

// The layouts are local statics, built on the first call and kept for the whole run, so the
// references given out stay valid. That first call can come while the program's globals are still
// being initialised, from kImportacoes below; the layouts take just the address of each table
// name, not its text.
const Layout& LayoutDe(CsvSefaz tipo) {
    using text::CampoCodigo;
    using text::CampoNumero;
    using text::CampoTexto;
    const auto s = [](const char* t) { return QString::fromLatin1(t); };
    // Entry and exit key lists are stored alike and differ in their table alone. Number, name,
    // amount and state are described in the file's layout but have no column here.
    static const std::vector<Coluna> chaves = {{"CHAVE", Origem::Chave, kCampoChave},
                                               {"CNPJ", Origem::Cnpj, 0},
                                               {"ANO", Origem::Ano, kCampoData},
                                               {"MES", Origem::Mes, kCampoData}};
    static const text::LeiauteRegistros leiauteChaves =
        LeiauteDe({CampoTexto(s("NUMERO"), 0, true), CampoTexto(s("CNPJ"), 0, true), CampoTexto(s("NOME"), 0, true),
                   CampoTexto(s("DATA"), 0), CampoTexto(s("VALOR"), 0, true), CampoTexto(s("CHAVE"), 0),
                   CampoTexto(s("UF"), 10, true)});
    static const Layout chavesEnt{&NomeTabChavesXml1, leiauteChaves, chaves};
    static const Layout chavesSai{&NomeTabChavesXml2, leiauteChaves, chaves};
    static const Layout planEnt{&NomeTabPlanSefazEnt,
                                LeiauteDe({CampoCodigo(s("NUMERO_NF"), 0), CampoTexto(s("CNPJ_EMIT"), 0),
                                           CampoTexto(s("NOME_EMIT"), 1000), CampoTexto(s("DATA_EMISSAO"), 0),
                                           CampoNumero(s("VALOR"), 2), CampoTexto(s("CHAVE"), 0),
                                           CampoTexto(s("UF_EMIT"), 10), CampoTexto(s("SITUACAO"), 30),
                                           CampoTexto(s("TIPO_OPERACAO"), 30)}),
                                {{"CHAVE", Origem::Chave, kCampoChave},
                                 {"CNPJ", Origem::Cnpj, 0},
                                 {"NUMERO_NF", Origem::Numero, 1},
                                 {"CNPJ_EMIT", Origem::Numero, 2},
                                 {"NOME_EMIT", Origem::Texto, 3},
                                 {"UF_EMIT", Origem::Texto, 7},
                                 {"DATA_EMISSAO", Origem::Data, kCampoData},
                                 {"VALOR", Origem::Valor, 5},
                                 {"SITUACAO", Origem::Texto, 8},
                                 {"TIPO_OPERACAO", Origem::Texto, 9},
                                 {"ANO", Origem::Ano, kCampoData},
                                 {"MES", Origem::Mes, kCampoData}}};
    // Without a UF field, the situation and the operation type move up to fields 7 and 8; in the
    // entries sheet they are 8 and 9. The numbers in colunas must follow the order of the fields
    // above them.
    static const Layout planSai{&NomeTabPlanSefazSai,
                                LeiauteDe({CampoCodigo(s("NUMERO_NF"), 0), CampoTexto(s("CNPJ_DEST"), 0),
                                           CampoTexto(s("NOME_DEST"), 1000), CampoTexto(s("DATA_EMISSAO"), 0),
                                           CampoNumero(s("VALOR"), 2), CampoTexto(s("CHAVE"), 0),
                                           CampoTexto(s("SITUACAO"), 30), CampoTexto(s("TIPO_OPERACAO"), 30)}),
                                {{"CHAVE", Origem::Chave, kCampoChave},
                                 {"CNPJ", Origem::Cnpj, 0},
                                 {"NUMERO_NF", Origem::Numero, 1},
                                 {"CNPJ_DEST", Origem::Numero, 2},
                                 {"NOME_DEST", Origem::Texto, 3},
                                 {"DATA_EMISSAO", Origem::Data, kCampoData},
                                 {"VALOR", Origem::Valor, 5},
                                 {"SITUACAO", Origem::Texto, 7},
                                 {"TIPO_OPERACAO", Origem::Texto, 8},
                                 {"ANO", Origem::Ano, kCampoData},
                                 {"MES", Origem::Mes, kCampoData}}};
    switch (tipo) {
        case CsvSefaz::ChavesEntradas: return chavesEnt;
        case CsvSefaz::ChavesSaidas: return chavesSai;
        case CsvSefaz::PlanilhaEntradas: return planEnt;
        case CsvSefaz::PlanilhaSaidas: break;
    }
    // Reached for PlanilhaSaidas; standing after the switch, it gives the function a result on all
    // paths.
    return planSai;
}

// A line's refusal.
struct Recusa {
    // Thrown by Valores and caught around each record. It carries the reason without the line
    // number, which the catching side puts before it.
    QString motivo;
};

// The date dd/mm/yyyy heading the field; a time may follow after a blank.
QDate DataDoCampo(const QString& campo) {
    const QString t = campo.trimmed();
    // Ten characters, or more with a blank as the eleventh: "05/03/2019 10:20" is taken and
    // "05/03/20191" is not. What follows the blank is not looked at. The empty QDate returned
    // otherwise is invalid, as is the one fromString gives for a day like 31/02/2019.
    if (t.size() < 10 || (t.size() > 10 && t.at(10) != QLatin1Char(' '))) return {};
    return QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
}

QString Entre(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// The values of a record in the layout's column order; Recusa when a field
// the reading took cannot be stored.
std::vector<fb::Value> Valores(const Layout& lay, const text::Registro& r, const QString& cnpj) {
    // Names a field for a message by its position from 1 and its layout name, as in "campo 4
    // (DATA)".
    const auto campo = [&](int k) { return QStringLiteral("campo %1 (%2)").arg(k).arg(lay.leiaute.campos.at(k - 1).nome); };
    const QString& textoData = r.Texto(kCampoData - 1);
    // Parsed once before the loop, since the date, year and month columns share it. A line with
    // both a bad date and a bad key is therefore refused for its date.
    const QDate data = DataDoCampo(textoData);
    if (!data.isValid()) throw Recusa{campo(kCampoData) + QStringLiteral(": ") + Entre(textoData) +
                                      QStringLiteral(" não é uma data dd/mm/aaaa")};
    std::vector<fb::Value> v;
    v.reserve(lay.colunas.size());
    for (const Coluna& c : lay.colunas) {
        const QString valor = c.campo > 0 ? r.Texto(c.campo - 1) : QString();
        switch (c.origem) {
            case Origem::Chave: {
                // Dropping all but the digits lets a key written in groups pass; the count is
                // taken on what remains, and the bare digits are what gets stored.
                const QString chave = Rotinasgerais::SoDigitos(valor);
                if (chave.size() != 44)
                    throw Recusa{campo(c.campo) + QStringLiteral(": ") + Entre(valor) +
                                 QStringLiteral(" não é uma chave de acesso de 44 dígitos")};
                v.emplace_back(fb::Value::Storage(chave));
                break;
            }
            case Origem::Cnpj:
                // cnpj must arrive as bare digits: toLongLong gives 0 for a text with punctuation.
                v.emplace_back(fb::Value::Storage(int64_t(cnpj.toLongLong())));
                break;
            case Origem::Numero: {
                // Punctuation is dropped, so 12.345.678/0001-95 becomes 12345678000195. As a
                // number it also loses any leading zeros.
                const QString d = Rotinasgerais::SoDigitos(valor);
                if (d.isEmpty()) throw Recusa{campo(c.campo) + QStringLiteral(": sem número: ") + Entre(valor)};
                // Eighteen digits always fit in 64 bits, whose largest value has nineteen; beyond
                // that toLongLong could overflow and give 0.
                if (d.size() > 18) throw Recusa{campo(c.campo) + QStringLiteral(": longo demais: ") + Entre(valor)};
                v.emplace_back(fb::Value::Storage(int64_t(d.toLongLong())));
                break;
            }
            case Origem::Texto:
                v.emplace_back(fb::Value::Storage(valor));
                break;
            case Origem::Data:
                v.emplace_back(fb::Value::Storage(data));
                break;
            case Origem::Valor: {
                // The amount comes in hundredths, as the layout asks for two decimals: 1.234,56 is
                // 123456, stored with exponent -2. The limit of 10^16 hundredths lets
                // 99.999.999.999.999,99 through and refuses one hundredth more.
                const qint64 centavos = r.Numero(c.campo - 1);
                // DECIMAL(16,2): fourteen digits before the comma.
                if (centavos >= 10'000'000'000'000'000LL || centavos <= -10'000'000'000'000'000LL)
                    throw Recusa{campo(c.campo) + QStringLiteral(": grande demais: ") + Entre(valor)};
                v.emplace_back(fb::Value::Storage(fb::Decimal{centavos, -2}));
                break;
            }
            case Origem::Ano:
                v.emplace_back(fb::Value::Storage(int64_t(data.year())));
                break;
            case Origem::Mes:
                v.emplace_back(fb::Value::Storage(int64_t(data.month())));
                break;
        }
    }
    return v;
}

// The spreadsheets and the key lists in the list of imports of delimited
// files: their reading and checks, each record's values as they are sent
// to the table (a file is stored under the establishment chosen).
void Registra(CsvSefaz tipo, const QString& nome, const QByteArray& cabecalho, const QByteArray& linhaBoa,
              const QString& gravadoBom) {
    text::ImportacaoDelimitada i;
    i.nome = nome;
    i.leiaute = LayoutDe(tipo).leiaute;
    i.cabecalho = cabecalho;
    i.linhaBoa = linhaBoa;
    i.gravadoBom = gravadoBom;
    // tipo is captured by value because the function outlives this call. It needs no database: its
    // result is what would be sent to the table, so nothing is counted as already existing.
    i.importa = [tipo](const QString& arquivo) {
        text::ResultadoImportacao r;
        text::RegistrosLidos lido;
        QString erro;
        if (!text::LeArquivoRegistros(arquivo, LayoutDe(tipo).leiaute, lido, &erro)) {
            r.mensagem = QStringLiteral("arquivos [") + arquivo + QStringLiteral("] NÃO PODE SER ABERTO: ") + erro;
            return r;
        }
        const LeituraCsvSefaz lida = LeCsvSefaz(tipo, lido, QStringLiteral("11222333000181"));
        ResultadoCsvSefaz resultado;
        resultado.lidos = lida.lidos;
        resultado.importados = int(lida.linhas.size());
        resultado.recusadas = lida.recusadas;
        resultado.avisos = lida.avisos;
        r.aceito = !lida.linhas.isEmpty();
        r.mensagem = TextoResumoCsvSefaz(resultado);
        for (const LinhaCsvSefaz& l : lida.linhas) {
            QStringList t;
            // The values are joined in column order, in the form gravadoBom is written in: an
            // amount of 99,90 appears as 99,9 and a date as dd/mm/yyyy.
            for (const fb::Value& v : l.valores) t << v.toString();
            r.gravados << t.join(QLatin1Char('|'));
        }
        return r;
    };
    text::RegistraImportacao(i);
}

// The constant exists for its initialiser, which enters the imports in the list before main or the
// first use of this unit. The sample lines carry the letter Ã as the single byte C3, and the
// expected texts show it decoded.
const bool kImportacoes = [] {
    const QByteArray chave = "29190311222333000281550020000000011000000017";
    Registra(CsvSefaz::PlanilhaEntradas, QStringLiteral("Miraduto: planilha SEFAZ de entradas"),
             "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO\r\n",
             "123;12.345.678/0001-95;FORNECEDOR JO\xC3O LTDA;05/03/2019;1.234,56;" + chave + ";BA;Autorizada;Compra",
             QString::fromLatin1(chave) + QStringLiteral("|11222333000181|123|12345678000195|FORNECEDOR JOÃO LTDA|BA|"
                                                         "05/03/2019|1234,56|Autorizada|Compra|2019|3"));
    Registra(CsvSefaz::PlanilhaSaidas, QStringLiteral("Miraduto: planilha SEFAZ de saídas"),
             "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;SITUACAO;TIPO\r\n",
             "19;98.765.432/0001-10;CLIENTE JO\xC3O;12/03/2019;99,90;" + chave + ";Autorizada;Venda",
             QString::fromLatin1(chave) + QStringLiteral("|11222333000181|19|98765432000110|CLIENTE JOÃO|12/03/2019|99,9|"
                                                         "Autorizada|Venda|2019|3"));
    Registra(CsvSefaz::ChavesEntradas, QStringLiteral("Miraduto: chaves de acesso da SEFAZ"),
             "NUM;CNPJ;NOME;DATA;VALOR;CHAVE;UF\r\n",
             "1;1;JO\xC3O;05/03/2019;1,00;" + chave + ";BA",
             QString::fromLatin1(chave) + QStringLiteral("|11222333000181|2019|3"));
    return true;
}();

}  // namespace

// A reader feeding the import must use this same layout, since Valores finds the fields by their
// positions in it.
const text::LeiauteRegistros& LeiauteCsvSefaz(CsvSefaz tipo) { return LayoutDe(tipo).leiaute; }

// Works on a file already read whole and keeps repeated keys as separate lines, since nothing is
// looked up here.
LeituraCsvSefaz LeCsvSefaz(CsvSefaz tipo, const text::RegistrosLidos& lido, const QString& cnpj) {
    const Layout& lay = LayoutDe(tipo);
    LeituraCsvSefaz r;
    QList<std::pair<int, QString>> recusas;
    for (const text::Registro& registro : lido.Registros) {
        try {
            r.linhas << LinhaCsvSefaz{registro.Linha(), Valores(lay, registro, cnpj)};
        } catch (const Recusa& recusa) {
            recusas << std::pair{registro.Linha(), QStringLiteral("linha %1: ").arg(registro.Linha()) + recusa.motivo};
        }
    }
    // The reading's refusals ("linha N: ...") and the values' by their lines.
    qsizetype k = 0;
    for (const QString& t : lido.Recusas) {
        const int linha = QStringView(t).sliced(6).split(QLatin1Char(':')).value(0).toInt();
        while (k < recusas.size() && recusas.at(k).first < linha) r.recusadas << recusas.at(k++).second;
        r.recusadas << t;
    }
    while (k < recusas.size()) r.recusadas << recusas.at(k++).second;
    // A refusal may also be among the warnings; leaving it out here keeps it from being shown
    // twice.
    for (const QString& a : lido.Avisos)
        if (!lido.Recusas.contains(a)) r.avisos << a;
    // Records refused by Valores are already among Registros, so adding recusadas instead would
    // count them twice.
    r.lidos = int(lido.Registros.size() + lido.Recusas.size());
    return r;
}

QString TextoResumoCsvSefaz(const ResultadoCsvSefaz& r) {
    // Every line of a file of several refused: a file of another kind, said
    // in one line with the first refusal rather than a line per line.
    if (r.lidos > 1 && r.recusadas.size() == r.lidos)
        return QString::number(r.lidos) + QStringLiteral(" registros lidos, todos recusados: o arquivo não é do tipo "
                                                         "esperado (") +
               r.recusadas.first() + QLatin1Char(')');
    // For an import the three counts below add up to the records read, since each record ends as
    // existing, imported or refused.
    QString t = QString::number(r.lidos) + QStringLiteral(" registros lidos\n") + QString::number(r.jaExistiam) +
                QStringLiteral(" não importados pois já existiam\n") + QString::number(r.importados) +
                QStringLiteral(" importados\n") + QString::number(r.recusadas.size()) + QStringLiteral(" recusados");
    for (const QString& l : r.recusadas) t += QLatin1Char('\n') + l;
    for (const QString& a : r.avisos) t += QLatin1Char('\n') + a;
    return t;
}

ResultadoCsvSefaz ImportaCsvSefaz(Tdmarquivos& m, CsvSefaz tipo, text::LeitorRegistros& leitor, const QString& cnpj) {
    const Layout& lay = LayoutDe(tipo);
    ResultadoCsvSefaz r;
    // The statements are made at the first record to write: a file of no
    // good record asks nothing of the database.
    std::unique_ptr<fb::BoundCommand> insere, existe;
    // For the entry keys the text becomes INSERT INTO A1_CHAVESXML_1 (CHAVE, CNPJ, ANO, MES,
    // CONTROLE) VALUES (?, ?, ?, ?, NULL). The comma left after the last column is what lets
    // CONTROLE and NULL follow.
    const auto prepara = [&] {
        if (!m.db() || !m.tr())
            throw consulta::ErroConsulta(QStringLiteral("Tdmarquivos: banco de dados de controle não atribuído"));
        QString colunas, marcas;
        for (const Coluna& c : lay.colunas) {
            colunas += QLatin1String(c.nome) + QStringLiteral(", ");
            marcas += QStringLiteral("?, ");
        }
        insere = std::make_unique<fb::BoundCommand>(*m.db(), *m.tr(),
                                                    QStringLiteral("INSERT INTO ") + *lay.tabela + QStringLiteral(" (") +
                                                        colunas + QStringLiteral("CONTROLE) VALUES (") + marcas +
                                                        QStringLiteral("NULL)"));
        // Uses the same transaction as the insert, so a key repeated further down the file is
        // found as existing. The search is by key alone: one stored under another CNPJ counts too.
        existe = std::make_unique<fb::BoundCommand>(
            *m.db(), *m.tr(), QStringLiteral("SELECT 1 FROM ") + *lay.tabela + QStringLiteral(" WHERE CHAVE = ?"));
    };
    // The refusals in the order of their lines: the reading's of the lines
    // before a record come with the record, its own after them.
    qsizetype ditas = 0;
    // ditas marks how many of the reader's refusals were already copied; the reader's list grows
    // as it advances, and each call takes just the new ones.
    const auto recusasDaLeitura = [&] {
        const QStringList& recusas = leitor.Recusas();
        while (ditas < recusas.size()) r.recusadas << recusas.at(ditas++);
    };
    int registros = 0;
    int pendentes = 0;
    text::Registro registro;
    while (leitor.Proximo(registro)) {
        ++registros;
        recusasDaLeitura();
        std::vector<fb::Value> valores;
        try {
            valores = Valores(lay, registro, cnpj);
        } catch (const Recusa& recusa) {
            r.recusadas << QStringLiteral("linha %1: ").arg(registro.Linha()) + recusa.motivo;
            continue;
        }
        // existe is made together with insere, so this one test covers both. A missing database or
        // transaction raises here and ends the import.
        if (!insere) prepara();
        if (!existe->FirstRow({valores.front()}).empty()) {
            ++r.jaExistiam;
            continue;
        }
        try {
            // A database error on the insert becomes the refusal of this line and the loop goes
            // on. An error from the lookup above is not caught and ends the import.
            m.Unidade([&] { insere->Execute(valores); }, false);
        } catch (const fb::Error& e) {
            r.recusadas << QStringLiteral("linha %1: recusada pelo banco de dados: ").arg(registro.Linha()) + e.message();
            continue;
        }
        ++r.importados;
        // Counts inserted rows alone, so skipped and refused lines do not bring a confirmation
        // nearer.
        if (++pendentes >= LinhasPorConfirmacao) {
            m.ConfirmaTransacao();
            pendentes = 0;
        }
    }
    // Picks up the refusals met after the last good record, or all of them when there was none.
    recusasDaLeitura();
    // With no statement prepared nothing was written, and m may even have no database; otherwise
    // this confirms the last, partly filled batch.
    if (insere) m.ConfirmaTransacao();
    const QStringList& recusas = leitor.Recusas();
    const QSet<QString> ditasNaLeitura(recusas.cbegin(), recusas.cend());
    for (const QString& a : leitor.Avisos())
        if (!ditasNaLeitura.contains(a)) r.avisos << a;
    // registros includes the lines refused by Valores or by the database, so just the reader's own
    // refusals are added.
    r.lidos = registros + int(recusas.size());
    return r;
}

}  // namespace miraduto
