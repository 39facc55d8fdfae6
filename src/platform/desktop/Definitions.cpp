#include "desktop/Definitions.h"

#include "desktop/Table.h"
#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace desktop {

namespace {
const std::pair<int, const char*> kOpcoes[] = {
    {ixPrimary, "ixPrimary"},         {ixUnique, "ixUnique"},         {ixDescending, "ixDescending"},
    {ixCaseInsensitive, "ixCaseInsensitive"}, {ixExpression, "ixExpression"}, {ixNonMaintained, "ixNonMaintained"},
};
}  // namespace

QString TextoOpcoes(int opcoes) {
    QStringList out;
    for (const auto& [bit, nome] : kOpcoes)
        if (opcoes & bit) out << QLatin1String(nome);
    return out.join(QLatin1Char(','));
}

int OpcoesDoTexto(const QString& texto) {
    int out = 0;
    // leitura: the options of one index, a list inside a field already cut
    for (const QString& p : texto.split(QLatin1Char(','), Qt::SkipEmptyParts))
        for (const auto& [bit, nome] : kOpcoes)
            if (p.trimmed() == QLatin1String(nome)) out |= bit;
    return out;
}

QString ArquivoIndices(const QString& tabela) { return tabela + QStringLiteral(".indices"); }

std::optional<std::vector<DefIndice>> LeArquivoIndices(const QString& tabela) {
    const QString arquivo = ArquivoIndices(tabela);
    if (!QFileInfo::exists(arquivo)) return std::nullopt;
    // A line a definition: its name (none for the primary key), its fields
    // (none for an index made without them, as a project may list one), its
    // options and its expression, each tab written.
    text::LeiauteRegistros leiaute;
    leiaute.separador = QLatin1Char('\t');
    leiaute.todosOsSeparadores = true;
    leiaute.campos = {text::CampoTexto(QStringLiteral("NOME"), 0, true), text::CampoTexto(QStringLiteral("CAMPOS"), 0, true),
                      text::CampoTexto(QStringLiteral("OPCOES"), 0, true),
                      text::CampoTexto(QStringLiteral("EXPRESSAO"), 0, true)};
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, leiaute, lido)) return std::nullopt;
    // The file is written here, every line ended: a NUL or a last line
    // without its end is a damaged file, whose definitions (a list of fields
    // cut short among them) are not to be taken for the table's; so is a
    // line out of the layout.
    // A file edited elsewhere in UTF-8 is read as such, and is no damage.
    if (!lido.Relatorio.LinhasComNul().isEmpty() || lido.Relatorio.UltimaSemFim() > 0)
        throw Erro(QStringLiteral("arquivo de índices ") + arquivo + QStringLiteral(" danificado:\n") +
                   lido.Relatorio.Aviso());
    if (!lido.Recusas.isEmpty())
        throw Erro(QStringLiteral("arquivo de índices ") + arquivo + QStringLiteral(" danificado:\n") +
                   text::ResumoRecusas(lido.Recusas));
    std::vector<DefIndice> out;
    for (const text::Registro& r : lido.Registros) {
        DefIndice d;
        d.Name = r.Texto(0);
        d.Fields = r.Texto(1);
        d.Options = OpcoesDoTexto(r.Texto(2));
        d.Expression = r.Texto(3);
        d.Source = arquivo;
        out.push_back(d);
    }
    return out;
}

void GravaArquivoIndices(const QString& tabela, const std::vector<DefIndice>& indices) {
    QByteArray bytes;
    for (const DefIndice& d : indices) {
        for (const QString& t : {d.Name, d.Fields, d.Expression})
            if (t.contains(QLatin1Char('\t')) || t.contains(QLatin1Char('\n')))
                throw Erro(QStringLiteral("definição de índice com tabulação ou quebra de linha: ") + d.Name);
        bytes += text::Cp1252::encode(d.Name + QLatin1Char('\t') + d.Fields + QLatin1Char('\t') +
                                      TextoOpcoes(d.Options) + QLatin1Char('\t') + d.Expression) +
                 "\r\n";
    }
    GravaInteiro(ArquivoIndices(tabela), bytes);
}

fb::FieldDef DefinicaoGrade(const DefCampo& c) {
    fb::FieldDef d;
    d.name = c.Name;
    d.nullable = !c.Required;
    d.size = c.Size;
    switch (c.DataType) {
        case kString: d.type = fb::FieldType::String; break;
        case kSmallint: d.type = fb::FieldType::Smallint; break;
        case kInteger:
        case kWord:
        case kAutoInc: d.type = fb::FieldType::Integer; break;
        case kLargeint: d.type = fb::FieldType::BigInt; break;
        case kBoolean: d.type = fb::FieldType::Boolean; break;
        case kFloat:
        case kCurrency: d.type = fb::FieldType::Float; break;
        case kBCD:
            d.type = fb::FieldType::Numeric;
            d.scale = -c.Size;
            d.size = 18;
            break;
        case kDate: d.type = fb::FieldType::Date; break;
        case kTime: d.type = fb::FieldType::Time; break;
        case kDateTime: d.type = fb::FieldType::Timestamp; break;
        case kMemo:
        case kFmtMemo: d.type = fb::FieldType::Memo; break;
        case kBytes:
        case kVarBytes: d.type = fb::FieldType::Bytes; break;
        default: d.type = fb::FieldType::Blob; break;
    }
    return d;
}

QString ArquivoCompanheiro(const QString& tabela, const QString& extensao) {
    const QFileInfo fi(tabela);
    const QString nome = fi.completeBaseName() + QLatin1Char('.') + extensao;
    const QDir dir = fi.absoluteDir();
    for (const QString& n : dir.entryList(QDir::Files))
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return dir.filePath(n);
    return dir.filePath(nome);
}

QString RecusaCaracteres(const QString& campo, const QString& texto) {
    const QString fora = text::Cp1252::unencodable(texto);
    if (fora.isEmpty()) return {};
    const bool um = fora.toUcs4().size() == 1;
    return QStringLiteral("o campo ") + campo +
           (um ? QStringLiteral(" não guarda o caractere ") : QStringLiteral(" não guarda os caracteres ")) +
           text::Cp1252::unencodableQuoted(fora) +
           (um ? QStringLiteral(" (seria gravado como \"?\")") : QStringLiteral(" (seriam gravados como \"?\")"));
}

QByteArray CodificaTextoCampo(const QString& campo, const QString& texto) {
    int trocados = 0;
    QByteArray b = text::Cp1252::encode(texto, &trocados);
    if (trocados > 0) throw Erro(RecusaCaracteres(campo, texto));
    return b;
}

void GravaInteiro(const QString& caminho, const QByteArray& bytes) {
    QString erro;
    if (!text::GravaArquivo(caminho, bytes, &erro)) throw Erro(erro);
}

}  // namespace desktop

namespace desktop {

QStringList ArquivosIndicesNativos(const QString& tabela, TipoTabela tipo) {
    const QFileInfo fi(tabela);
    const QString base = fi.completeBaseName();
    QStringList nativos;
    for (const QString& n : fi.absoluteDir().entryList(QDir::Files, QDir::Name)) {
        const QFileInfo f(n);
        if (f.completeBaseName().compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = f.suffix().toUpper();
        const bool paradox = ext.size() == 3 && (ext[0] == QLatin1Char('X') || ext[0] == QLatin1Char('Y'));
        if ((tipo == TipoTabela::Paradox && paradox) ||
            (tipo == TipoTabela::DBase && (ext == QStringLiteral("MDX") || ext == QStringLiteral("NDX"))))
            nativos << n;
    }
    return nativos;
}

void SubstituiTabela(const QString& nova, const QString& destino, TipoTabela tipo) {
    const QStringList companheiros = tipo == TipoTabela::DBase ? QStringList{QStringLiteral("DBT")}
                                                               : QStringList{QStringLiteral("MB"), QStringLiteral("PX")};
    const auto move = [](const QString& de, const QString& para) {
        std::error_code erro;
        // escrita [filesystem, QFile::remove]: a table's files renamed or removed whole, with their side files
        std::filesystem::rename(QFile::encodeName(de).toStdString(), QFile::encodeName(para).toStdString(), erro);
        if (erro) throw Erro(para + QStringLiteral(" não pôde ser posto no lugar: ") + QString::fromStdString(erro.message()));
    };
    // The companions first, the table itself last.
    for (const QString& ext : companheiros) {
        const QString deNova = ArquivoCompanheiro(nova, ext);
        const QString doDestino = ArquivoCompanheiro(destino, ext);
        if (QFileInfo::exists(deNova))
            move(deNova, doDestino);
        else if (QFileInfo::exists(doDestino) && !QFile::remove(doDestino))
            throw Erro(doDestino + QStringLiteral(" não pôde ser removido"));
    }
    QFile::remove(ArquivoIndices(nova));
    move(nova, destino);
}

}  // namespace desktop
