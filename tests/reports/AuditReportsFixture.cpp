/*
 * Prepares and restores the surroundings in which the audit reports run, and reads back what they
 * printed. SetUp saves the globals before overwriting them, then fills the catalogue, the
 * signature rows and the two pictures; TearDown undoes this and closes the preview scope before
 * the base class ends. The reading helpers all look at the last recorded preview, so a test must
 * check one report before it generates the next.
 */
#include "AuditReportsFixture.h"

#include "reports/RelatoriosComum.h"
#include "db/application/TListRelatorios.h"

#include <QDir>
#include <QImage>

void AuditReportsTest::SetUp() {
    RegisterTest::SetUp();
    escopo_ = std::make_unique<report::PreviewsScope>(previews);
    usuarioAntes = UsuarioAtual;
    servicoAntes = servico;
    orgaoAntes = OrgaoAtual;
    semTitulosAntes = SemTitulosRelatorios;
    SemTitulosRelatorios = false;
    UsuarioAtual.CODIGO = "1";
    UsuarioAtual.NOME = "ZULMIRA";
    UsuarioAtual.FUNCAO = "AUDITORA";
    UsuarioAtual.CADASTRO = "98765";
    OrgaoAtual.QUZ = "DELEGACIA DA CAPITAL";
    OrgaoAtual.QUZ_ABREV = "DRC";
    OrgaoAtual.MURZA = "GERÊNCIA DE FISCALIZAÇÃO";
    servico.Empresa.nome = "MERCADO SÃO JOÃO LTDA";
    servico.Estab.CNPJ = "12345678000190";
    servico.Estab.INSCRICAOESTADUAL = "271234567";
    servico.Estab.LOGRADOURO = "RUA DAS FLORES";
    servico.Estab.NUMERO = "10";
    // Complement and district are emptied so that the address has a known form: street, number,
    // municipality and UF, with no gaps for the two missing parts.
    servico.Estab.COMPLEMENTO.clear();
    servico.Estab.BAIRRO.clear();
    servico.Estab.MUNICIPIO = "MACEIO";
    servico.Estab.UF = "AL";
    MontaCatalogoRelatorios();
    // Default signatures of the reports that carry one, a picture in the
    // program's Imagens folder and the emblem beside it.
    for (int numero : {21, 31, 34, 35, 38, 39, 41, 44, 47})
        Sql(QStringLiteral("INSERT INTO AA004_01USUAR_ASSPAD (CODIGO, CODUSUARIO, RELATORIO, N_ORDEM, PREFIXO, "
                           "PATH_ASSINA, LARGURA_ASSINA, ALTURA_ASSINA, STRETCH_ASSINA) "
                           "VALUES (%1, 1, 'R', 1, '%1', 'C:\\ASSINA\\assina.png', 120, 40, 1)")
                .arg(numero));
    // Saving a picture does not create its folder, so the folder has to exist first.
    ASSERT_TRUE(QDir(programa->path()).mkpath("Imagens"));
    QImage figura(60, 20, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    ASSERT_TRUE(figura.save(programa->file("Imagens/assina.png")));
    QImage brasao(40, 40, QImage::Format_RGB32);
    brasao.fill(Qt::darkGreen);
    ASSERT_TRUE(brasao.save(programa->file("Imagens/brasao.png")));
}

void AuditReportsTest::TearDown() {
    delete FrRelatorios;
    FrRelatorios = nullptr;
    UsuarioAtual = usuarioAntes;
    servico = servicoAntes;
    OrgaoAtual = orgaoAntes;
    SemTitulosRelatorios = semTitulosAntes;
    escopo_.reset();
    RegisterTest::TearDown();
}

std::unique_ptr<fb::Query> AuditReportsTest::Abre(const QString& select) {
    auto q = std::make_unique<fb::Query>(db, &db.DefaultTransaction());
    q->setSql(select);
    q->Open();
    return q;
}

QList<QStringList> AuditReportsTest::Pdf() const {
    // With nothing recorded this gives an empty list, and a test's value(0) then yields an empty
    // page instead of reading the last element of an empty list.
    if (previews.pdfs().isEmpty()) return {};
    return testsupport::PdfPages(previews.pdfs().last());
}

int AuditReportsTest::Figuras(int pagina, const QString& marca) const {
    // -1 means that there is no document or no such page, which keeps it apart from 0, a page that
    // exists but carries no such picture.
    if (previews.count() == 0) return -1;
    const auto& paginas = previews.last().pages;
    if (pagina >= int(paginas.size())) return -1;
    int n = 0;
    for (const report::Item& it : paginas[size_t(pagina)].items)
        n += it.kind == report::Item::Kind::Image && it.text == marca;
    return n;
}

int AuditReportsTest::Assinaturas(int pagina) const { return Figuras(pagina, QStringLiteral("assinatura")); }
int AuditReportsTest::Emblemas(int pagina) const { return Figuras(pagina, QStringLiteral("brasão")); }

void AuditReportsTest::Revisa(const QString& nome) const {
    EXPECT_FALSE(testsupport::RenderFirstPage(previews.pdfs().last(), nome).isEmpty()) << nome.toStdString();
}
