#pragma once

// A copy of a new application database per test with the acting user's
// default signatures of the catalogued reports and their picture, the
// office, the current service and the catalogue set, and a recording
// preview; the globals are given back afterwards. Each test creates the
// tables of its datasets in the same database.

#include "../registers/RegisterFixture.h"

#include "fb/Query.h"
#include "records/TInfOrgao.h"
#include "records/TInfServico.h"
#include "records/TInfUsuario.h"
#include "report/Preview.h"
#include "reports/RelatoriosComum.h"
#include "reports/TFrRelatorios.h"

#include <memory>
#include <ostream>

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class AuditReportsTest : public RegisterTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An open query over the test's database.
    std::unique_ptr<fb::Query> Abre(const QString& select);
    // The pages of the last PDF, as pdftotext -layout reads them.
    QList<QStringList> Pdf() const;
    // Pictures on a page of the last document: signatures and emblems.
    int Assinaturas(int pagina) const;
    int Emblemas(int pagina) const;
    // Page 1 of the last PDF as a picture to look at.
    void Revisa(const QString& nome) const;

    testsupport::TempFolder saida;
    report::RecordingPreviews previews{saida.path()};

private:
    int Figuras(int pagina, const QString& marca) const;
    TInfUsuario usuarioAntes;
    TInfServico servicoAntes;
    TInfOrgao orgaoAntes;
    bool semTitulosAntes = false;
    std::unique_ptr<report::PreviewsScope> escopo_;
};
