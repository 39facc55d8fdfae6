/*
 * Adds shared blocks to report layouts and takes a finished layout through generation to the
 * preview. The header and taxpayer blocks place their elements from a given top and return the
 * height used, so a caller can put the next block below them. Their variable texts sit in handlers
 * that read OrgaoAtual, servico and SemTitulosRelatorios when pages are generated, so those
 * globals must be current by then, not just when the layout is built. The other Visualiza overload
 * and VisualizaDocumento both end in the Visualiza that takes a row source.
 */
#include "reports/RelatoriosComum.h"

#include "common/Rotinasgerais.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "db/application/TListRelatorios.h"
#include "text/BrFormat.h"

#include <QDir>
#include <QFile>

// Set from the audit page's "Sem títulos nos relatórios" at each AUDITAR:
// while set the report windows print their heading labels empty.
bool SemTitulosRelatorios = false;

namespace relatorios {

using report::Align;
using report::FontSpec;

void MontaColunas(report::Layout& l, const std::vector<Coluna>& colunas, const FontSpec& fonteTitulo,
                  const FontSpec& fonteDados, double alturaTitulo, double alturaDetalhe) {
    // Band heights only grow: a detail band already 8 mm high stays at 8 when alturaDetalhe is 5,
    // so elements added earlier keep their room.
    l.columnHeader.height = std::max(l.columnHeader.height, alturaTitulo);
    l.detail.height = std::max(l.detail.height, alturaDetalhe);
    for (const Coluna& c : colunas) {
        const QRectF titulo(c.esquerda, 0, c.largura, alturaTitulo);
        l.columnHeader.add(report::Text(c.titulo, titulo, fonteTitulo, c.alinhamento));
        report::Element e = report::Field(c.campo, {c.esquerda, 0, c.largura, alturaDetalhe}, fonteDados, c.alinhamento);
        if (c.valor) e.format = FormatoValor();
        e.sumInto = c.somaEm;
        l.detail.add(e);
    }
}

QString FormataValorExato(fb::Decimal v) {
    // The stored value and its scale go to the formatter as they are, without a conversion to
    // double here. The zeros in the pattern keep one integer digit and two decimals, so a zero
    // amount still prints.
    return text::FormatFloat(QStringLiteral("#,###,###,###,##0.00"), v.value, v.scale);
}

report::Formatter FormatoValor() {
    return [](const fb::Value& v) {
        fb::Decimal d;
        // When AmountOf finds no amount the text is empty rather than a zero, which keeps a
        // missing value apart from a real 0.
        return report::AmountOf(v, QString(), 0, d) ? FormataValorExato(d) : QString();
    };
}

QString LinhaGoverno() { return QStringLiteral("GOVERNO DO ESTADO"); }
QString LinhaSecretaria() { return QStringLiteral("SECRETARIA DE ESTADO DA FAZENDA"); }
QString LinhaSuperintendencia() { return QStringLiteral("SUPERINTENDÊNCIA DE GESTÃO TRIBUTÁRIA"); }

QImage Brasao() {
    // The path starts at the program folder, so the working directory does not matter. A missing
    // file gives a null image, which the header tests before adding the element.
    const QString arquivo = QDir(Rotinasgerais::DiretorioAplicacao()).filePath(QStringLiteral("Imagens/brasao.png"));
    // leitura: the coat of arms, an image file
    // leitura [QImage]: the emblem and signature pictures, read whole by their paths
    return QFile::exists(arquivo) ? QImage(arquivo) : QImage();
}

namespace {

// Emblem and five title lines; with the switch honoured, SemTitulosRelatorios
// at generation empties the lines and leaves the emblem out.
// comChave: the lines (bits 0-4) that the switch empties; the emblem follows
// the switch when every line does.
double cabecalho(report::Band& b, double topo, double largura, std::function<QString()> linha4, unsigned comChave) {
    // Unlike the lines, the picture is read while the layout is built. Without it the lines keep
    // their place 24 mm from the left.
    const QImage brasao = Brasao();
    if (!brasao.isNull()) {
        report::Element e = report::Image(brasao, {0, topo, 20, 20}, true, QStringLiteral("brasão"));
        // 0x1f has all five line bits set. With any other mask the emblem gets no condition and
        // prints even while the switch is on.
        if (comChave == 0x1f) e.printIf = [](const report::PrintContext&) { return !SemTitulosRelatorios; };
        b.add(e);
    }
    // The lines are read at every generation, so a layout used again after a
    // run without titles shows them again.
    const std::vector<std::function<QString()>> linhas = {LinhaGoverno, LinhaSecretaria, LinhaSuperintendencia,
                                                          std::move(linha4), [] { return OrgaoAtual.MURZA; }};
    for (size_t i = 0; i < linhas.size(); ++i) {
        const auto linha = linhas[i];
        // Bit i belongs to line i, counted from 0: with mask 0x1 the first line gives 1 and
        // follows the switch, and the other four give 0 and always print their text.
        const bool chave = (comChave >> i) & 1u;
        b.add(report::Handler(
            [linha, chave](const report::PrintContext&) { return chave && SemTitulosRelatorios ? QString() : linha(); },
            {24, topo + i * 4.2, largura - 24, 4.2}, FontSpec(i < 3 ? 9 : 8, i < 3)));
    }
    // The fifth line starts at 4 x 4.2 = 16.8 mm and ends at 21, inside the 22 mm reserved. The
    // height stays 22 even when the lines print empty, so blocks placed below do not move.
    b.height = std::max(b.height, topo + 22);
    return 22;
}

}  // namespace

double CabecalhoPadrao(report::Band& b, double topo, double largura) {
    return cabecalho(b, topo, largura, [] { return OrgaoAtual.QUZ_ABREV; }, 0x1f);
}

double CabecalhoAdministracao(report::Band& b, double topo, double largura, bool quzAbreviado) {
    // Mask 0 leaves every line and the emblem independent of SemTitulosRelatorios.
    if (quzAbreviado) return cabecalho(b, topo, largura, [] { return OrgaoAtual.QUZ_ABREV; }, 0);
    return cabecalho(b, topo, largura, [] { return OrgaoAtual.QUZ; }, 0);
}

double CabecalhoSoPrimeiraComChave(report::Band& b, double topo, double largura) {
    return cabecalho(b, topo, largura, [] { return OrgaoAtual.QUZ; }, 0x1);
}

QString NomeEmpresaServico() { return servico.Empresa.nome; }
QString InscricaoEstabServico() { return servico.Estab.INSCRICAOESTADUAL; }
QString CnpjEstabServico() { return Rotinasgerais::FormataCnpjCpf(servico.Estab.CNPJ); }
QString EnderecoEstabServico() { return servico.TextoEnderecoEstab(); }

double BlocoContribuinte(report::Band& b, double topo, bool comEndereco, const QString& rotuloEndereco,
                         double largura) {
    const FontSpec rotulo(8, true), dado(8);
    // The handler copies the function pointer, so it stays valid after this call returns and reads
    // the current service at generation. The caption takes 22 mm and the value starts right after
    // it.
    auto par = [&](const QString& texto, double x, double y, double w, QString (*valor)()) {
        b.add(report::Text(texto, {x, y, 22, 4}, rotulo));
        b.add(report::Handler([valor](const report::PrintContext&) { return valor(); }, {x + 22, y, w, 4}, dado));
    };
    double altura = 9;
    if (largura > 0) {
        // One pair a line inside the width.
        const double w = std::max(1.0, largura - 22);
        par(QStringLiteral("NOME:"), 0, topo, w, NomeEmpresaServico);
        par(QStringLiteral("INSC.EST.:"), 0, topo + 4.5, w, InscricaoEstabServico);
        par(QStringLiteral("CNPJ:"), 0, topo + 9, w, CnpjEstabServico);
        altura = 13.5;
        if (comEndereco) {
            par(rotuloEndereco, 0, topo + 13.5, w, EnderecoEstabServico);
            altura = 18;
        }
        b.height = std::max(b.height, topo + altura);
        return altura;
    }
    par(QStringLiteral("NOME:"), 0, topo, 110, NomeEmpresaServico);
    par(QStringLiteral("INSC.EST.:"), 0, topo + 4.5, 40, InscricaoEstabServico);
    par(QStringLiteral("CNPJ:"), 70, topo + 4.5, 50, CnpjEstabServico);
    if (comEndereco) {
        par(rotuloEndereco, 0, topo + 9, 150, EnderecoEstabServico);
        altura = 13.5;
    }
    b.height = std::max(b.height, topo + altura);
    return altura;
}

QString TextoRico(const QString& texto) {
    QString html;
    // Windows line ends are reduced first, otherwise a carriage return would stay at the end of
    // each paragraph. The copy is needed because replace changes the string it is called on.
    const QStringList linhas = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QChar('\n'));
    for (const QString& l : linhas) {
        // Leading blanks indent the line and an empty line keeps its height:
        // both as non-breaking blanks, which wrapping neither drops nor breaks.
        int n = 0;
        while (n < l.size() && l[n] == QChar(' ')) ++n;
        // Escaping makes characters such as < and & print as typed instead of being read as
        // markup.
        const QString corpo = l.mid(n).toHtmlEscaped();
        // A line of three blanks has an empty body but already gets three non-breaking ones; the
        // extra blank is only for a line with nothing at all. Empty input still gives one such
        // paragraph.
        html += QStringLiteral("<p style=\"white-space:pre-wrap\">") + QStringLiteral("&nbsp;").repeated(n) +
                (corpo.isEmpty() && n == 0 ? QStringLiteral("&nbsp;") : corpo) + QStringLiteral("</p>");
    }
    return html;
}

QString LinhaAuditor() {
    return UsuarioAtual.NOME + QStringLiteral(",  ") + UsuarioAtual.FUNCAO + QStringLiteral(", cadastro ") +
           UsuarioAtual.CADASTRO;
}

// Both branches fill the same six values, from the user record or from the coordinates row, and
// one placing call serves both.
void PosicionaAssinatura(int numero, report::Element& imagem) {
    QString arquivo;
    int esq = 0, topo = 0, larg = 0, alt = 0, estica = 0;
    if (numero <= 0) {
        arquivo = UsuarioAtual.PATH_ASSINA;
        esq = UsuarioAtual.POS_ESQ_ASSINA;
        topo = UsuarioAtual.POS_TOPO_ASSINA;
        larg = UsuarioAtual.LARGURA_ASSINA;
        alt = UsuarioAtual.ALTURA_ASSINA;
        estica = UsuarioAtual.STRETCH_ASSINA;
    } else {
        const TInfUsuarioAssinatura a =
            dmarquivosapl->AaObtemDadosCadUsuarioAssina(UsuarioAtual.CODIGO, QString::number(numero));
        // Stopping here leaves the image element untouched, and the message carries the number
        // whose row was not found.
        if (!a.Ok())
            throw ErroRelatorio(QStringLiteral("REGISTRO DE COORDENADAS DA ASSINATURA (%1) NÃO ENCONTRADA")
                                    .arg(numero)
                                    .toStdString());
        arquivo = a.PATH_ASSINA;
        esq = a.POS_ESQ_ASSINA;
        topo = a.POS_TOPO_ASSINA;
        larg = a.LARGURA_ASSINA;
        alt = a.ALTURA_ASSINA;
        estica = a.STRETCH_ASSINA;
    }
    // leitura: the signature picture, an image file
    report::PlaceImage(imagem, QImage(arquivo), esq, topo, larg, alt, estica != 0);
}

void AssinaturaPadrao(int numero, report::Element& imagem) {
    // The data module does both the loading and the placing, so it must exist before any report
    // that asks for this signature is prepared.
    if (!dmarquivosapl) throw ErroRelatorio("OBJETO DE ASSINATURA TInfAssinaPadrao NÃO PRONTO");
    dmarquivosapl->ObtemAssinaturaPadrao(QString::number(numero), imagem);
}

// Values are matched to names by position: with dataset columns A and B and novas holding C, each
// row is A, B, C. calcula must therefore return one value per new name, in that order. It runs for
// every row before the source is returned, so running sums it keeps are complete before generation
// starts.
std::unique_ptr<report::RowSource> LinhasComColunas(
    fb::Query* dados, const QStringList& novas,
    const std::function<std::vector<fb::Value>(const report::Row&)>& calcula) {
    if (!dados || !dados->Active()) return report::NoRows();
    const QStringList proprias = dados->FieldNames();
    std::vector<std::vector<fb::Value>> linhas;
    for (const report::Row& r : report::QuerySource(*dados)->rows()) {
        std::vector<fb::Value> v;
        v.reserve(size_t(proprias.size() + novas.size()));
        for (const QString& c : proprias) v.push_back(r.value(c));
        for (fb::Value& x : calcula(r)) v.push_back(std::move(x));
        linhas.push_back(std::move(v));
    }
    return report::ListSource(proprias + novas, std::move(linhas));
}

// The zero-sized box and the empty format hide the field; it is in the band only so that each row
// reaches the totals in sumInto.
report::Element SoSoma(const QString& coluna, const QStringList& totais) {
    report::Element e = report::Field(coluna, {0, 0, 0, 0});
    e.sumInto = totais;
    e.format = [](const fb::Value&) { return QString(); };
    return e;
}

void Visualiza(const report::Layout& l, report::RowSource& linhas, int numero) {
    // Its pages go to a store as they are laid out, whatever their number.
    report::Document doc = report::GenerateStored(l, linhas);
    if (numero > 0) {
        // A number absent from the catalogue is no error: the preview opens without a proposed
        // name or folder.
        if (const TInfRelatorio* r = ListaRelatorios.PegaPorCodigo(QString::number(numero))) {
            doc.suggestedFileName = r->NomeArquivoPdf();
            doc.suggestedFolder = PastaRelatContribuinte(NomeEmpresaServico());
        }
    }
    report::previews().Show(doc);
}

void VisualizaDocumento(const report::Layout& l) {
    // One record without columns makes the detail band print once; an empty source would give it
    // no row to print.
    auto um = report::RecordSource({}, {});
    Visualiza(l, *um);
}

void Visualiza(const report::Layout& l, fb::Query* dados, int numero) {
    // A null dataset still generates and previews the layout, just with no rows.
    if (!dados) {
        auto nada = report::NoRows();
        Visualiza(l, *nada, numero);
        return;
    }
    auto linhas = report::QuerySource(*dados);
    Visualiza(l, *linhas, numero);
}

}  // namespace relatorios
