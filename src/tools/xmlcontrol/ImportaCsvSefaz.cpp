#include "tools/xmlcontrol/ImportaCsvSefaz.h"

#include "common/Rotinasgerais.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"

#include <QDate>
#include <QHash>
#include <QStringDecoder>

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

struct Coluna {
    const char* nome;
    Origem origem;
    int campo;  // 1-based; 0 for the CNPJ
};

struct Layout {
    const QString* tabela;
    int campos;  // fields a line must have
    std::vector<Coluna> colunas;
};

constexpr int kCampoData = 4;
constexpr int kCampoChave = 6;

const Layout& LayoutDe(CsvSefaz tipo) {
    static const std::vector<Coluna> chaves = {{"CHAVE", Origem::Chave, kCampoChave},
                                               {"CNPJ", Origem::Cnpj, 0},
                                               {"ANO", Origem::Ano, kCampoData},
                                               {"MES", Origem::Mes, kCampoData}};
    static const Layout chavesEnt{&NomeTabChavesXml1, kCampoChave, chaves};
    static const Layout chavesSai{&NomeTabChavesXml2, kCampoChave, chaves};
    static const Layout planEnt{&NomeTabPlanSefazEnt,
                                9,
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
    static const Layout planSai{&NomeTabPlanSefazSai,
                                8,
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
    return planSai;
}

// A line's refusal.
struct Recusa {
    QString motivo;
};

// The date dd/mm/yyyy heading the field; a time may follow after a blank.
QDate DataDoCampo(const QString& campo) {
    const QString t = campo.trimmed();
    if (t.size() < 10 || (t.size() > 10 && t.at(10) != QLatin1Char(' '))) return {};
    return QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
}

QString Entre(const QString& t) { return QLatin1Char('\'') + t + QLatin1Char('\''); }

// The values of a line in the layout's column order; Recusa when a field
// cannot be stored.
std::vector<fb::Value> Valores(const Layout& lay, const QStringList& campos, const QString& cnpj,
                               const std::vector<int>& larguras) {
    if (campos.size() < lay.campos)
        throw Recusa{QStringLiteral("%1 campos, são necessários %2").arg(campos.size()).arg(lay.campos)};
    const QString& textoData = campos.at(kCampoData - 1);
    const QDate data = DataDoCampo(textoData);
    if (!data.isValid())
        throw Recusa{QStringLiteral("campo %1 não é uma data dd/mm/aaaa: ").arg(kCampoData) + Entre(textoData)};
    std::vector<fb::Value> v;
    v.reserve(lay.colunas.size());
    for (size_t i = 0; i < lay.colunas.size(); ++i) {
        const Coluna& c = lay.colunas[i];
        const QString nome = QLatin1String(c.nome);
        const QString campo = c.campo > 0 ? campos.at(c.campo - 1) : QString();
        switch (c.origem) {
            case Origem::Chave: {
                const QString chave = Rotinasgerais::SoDigitos(campo);
                if (chave.size() != 44)
                    throw Recusa{QStringLiteral("campo %1 não é uma chave de acesso de 44 dígitos: ").arg(c.campo) +
                                 Entre(campo)};
                v.emplace_back(fb::Value::Storage(chave));
                break;
            }
            case Origem::Cnpj:
                v.emplace_back(fb::Value::Storage(int64_t(cnpj.toLongLong())));
                break;
            case Origem::Numero: {
                const QString d = Rotinasgerais::SoDigitos(campo);
                if (d.isEmpty()) throw Recusa{QStringLiteral("campo %1 (%2) sem número: ").arg(c.campo).arg(nome) + Entre(campo)};
                if (d.size() > 18) throw Recusa{QStringLiteral("campo %1 (%2) longo demais: ").arg(c.campo).arg(nome) + Entre(campo)};
                v.emplace_back(fb::Value::Storage(int64_t(d.toLongLong())));
                break;
            }
            case Origem::Texto:
                if (campo.trimmed().isEmpty()) throw Recusa{QStringLiteral("campo %1 (%2) vazio").arg(c.campo).arg(nome)};
                if (larguras[i] > 0 && campo.size() > larguras[i])
                    throw Recusa{QStringLiteral("campo %1 (%2) com %3 caracteres, cabem %4")
                                     .arg(c.campo)
                                     .arg(nome)
                                     .arg(campo.size())
                                     .arg(larguras[i])};
                v.emplace_back(fb::Value::Storage(campo));
                break;
            case Origem::Data:
                v.emplace_back(fb::Value::Storage(data));
                break;
            case Origem::Valor:
                try {
                    const fb::Decimal d = Rotinasgerais::ValidaValorDigitado(nome, campo, 2);
                    // DECIMAL(16,2): fourteen digits before the comma.
                    if (d.value >= 10'000'000'000'000'000LL || d.value <= -10'000'000'000'000'000LL)
                        throw Recusa{QStringLiteral("campo %1 (%2) grande demais: ").arg(c.campo).arg(nome) + Entre(campo)};
                    v.emplace_back(fb::Value::Storage(d));
                } catch (const Rotinasgerais::Erro& e) {
                    throw Recusa{e.message()};
                }
                break;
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

}  // namespace

QStringList LinhasCsvSefaz(const text::TextoLido& lido) {
    // Line ends are the same bytes in both encodings: each line is decoded
    // as the file's encoding, found over all its lines.
    QStringList r;
    r.reserve(lido.Linhas.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (const QByteArray& l : lido.Linhas) {
        r << utf8(l);
        if (utf8.hasError() && !lido.Relatorio.MarcaUtf8()) {
            r.clear();
            for (const QByteArray& c : lido.Linhas) r << text::Cp1252::decode(c);
            break;
        }
    }
    return r;
}

QString TextoResumoCsvSefaz(const ResultadoCsvSefaz& r) {
    // Every line of a file of several refused: a file of another kind, said
    // in one line with the first refusal rather than a line per line.
    if (r.lidos > 1 && r.recusadas.size() == r.lidos)
        return QString::number(r.lidos) + QStringLiteral(" registros lidos, todos recusados: o arquivo não é do tipo "
                                                         "esperado (") +
               r.recusadas.first() + QLatin1Char(')');
    QString t = QString::number(r.lidos) + QStringLiteral(" registros lidos\n") + QString::number(r.jaExistiam) +
                QStringLiteral(" não importados pois já existiam\n") + QString::number(r.importados) +
                QStringLiteral(" importados\n") + QString::number(r.recusadas.size()) + QStringLiteral(" recusados");
    for (const QString& l : r.recusadas) t += QLatin1Char('\n') + l;
    for (const QString& a : r.avisos) t += QLatin1Char('\n') + a;
    return t;
}

ResultadoCsvSefaz ImportaCsvSefaz(Tdmarquivos& m, CsvSefaz tipo, const QStringList& linhas,
                                  const text::RelatorioLeitura& leitura, const QString& cnpj) {
    const Layout& lay = LayoutDe(tipo);
    ResultadoCsvSefaz r;
    if (linhas.size() <= 1) return r;
    if (!m.db() || !m.tr()) throw consulta::ErroConsulta(QStringLiteral("Tdmarquivos: banco de dados de controle não atribuído"));
    fb::Database& db = *m.db();
    fb::Transaction& tr = *m.tr();
    QString colunas, marcas;
    for (const Coluna& c : lay.colunas) {
        colunas += QLatin1String(c.nome) + QStringLiteral(", ");
        marcas += QStringLiteral("?, ");
    }
    fb::BoundCommand insere(db, tr,
                            QStringLiteral("INSERT INTO ") + *lay.tabela + QStringLiteral(" (") + colunas +
                                QStringLiteral("CONTROLE) VALUES (") + marcas + QStringLiteral("NULL)"));
    fb::BoundCommand existe(db, tr, QStringLiteral("SELECT 1 FROM ") + *lay.tabela + QStringLiteral(" WHERE CHAVE = ?"));
    std::vector<int> larguras;
    for (size_t i = 0; i < lay.colunas.size(); ++i) larguras.push_back(insere.TextWidth(int(i)));

    QStringList campos;
    int pendentes = 0;
    QHash<int, qsizetype> nul;
    for (const text::RelatorioLeitura::LinhaNul& l : leitura.LinhasComNul()) nul.insert(l.linha, l.posicao);
    for (qsizetype n = 1; n < linhas.size(); ++n) {
        ++r.lidos;
        const int numero = int(n + 1);
        const QString rotulo = QStringLiteral("linha %1: ").arg(numero);
        if (nul.contains(numero)) {
            r.recusadas << text::AvisoLinhaComNul(numero, nul.value(numero));
            continue;
        }
        Rotinasgerais::SeparaTexto(campos, linhas.at(n), QLatin1Char(';'));
        if (numero == leitura.UltimaSemFim()) {
            // Its last field taken closed with a ";": the line is whole.
            const qsizetype separadores = linhas.at(n).count(QLatin1Char(';'));
            if (separadores < lay.campos) {
                r.recusadas << text::AvisoUltimaLinhaSemFim(numero) +
                                   QStringLiteral("; recusada: o campo %1 vai até o fim do arquivo e pode estar incompleto")
                                       .arg(separadores + 1);
                continue;
            }
            r.avisos << text::AvisoUltimaLinhaSemFim(numero);
        }
        std::vector<fb::Value> valores;
        try {
            valores = Valores(lay, campos, cnpj, larguras);
        } catch (const Recusa& recusa) {
            r.recusadas << rotulo + recusa.motivo;
            continue;
        }
        if (!existe.FirstRow({valores.front()}).empty()) {
            ++r.jaExistiam;
            continue;
        }
        try {
            m.Unidade([&] { insere.Execute(valores); }, false);
        } catch (const fb::Error& e) {
            r.recusadas << rotulo + QStringLiteral("recusada pelo banco de dados: ") + e.message();
            continue;
        }
        ++r.importados;
        if (++pendentes >= LinhasPorConfirmacao) {
            m.ConfirmaTransacao();
            pendentes = 0;
        }
    }
    m.ConfirmaTransacao();
    return r;
}

}  // namespace miraduto
