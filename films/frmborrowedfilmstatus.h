#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QPixmap>

class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;
class ReportListView;

// The picture key of a loan by its `due`: above two days out "Due", else "Returned" once back
// ("R", which counts as no days) and "UnReturned" while out.
QString borrowedFilmStatusKey(const QString &due);
// The search kind of the status procedure for the text of the search-by list: "2" Borrower,
// "3" PatientName, "4" RequestNum, "1" for anything else (nothing chosen).
QString borrowedFilmSearchKind(const QString &searchBy);

// "Borrowed Film Status": the film loans of the current section, returned, out or overdue,
// searched by borrower, patient or request, with one loan's particulars and its folder's exams.
// It only reads; the lending window records the loans.
class frmBorrowedFilmStatus : public QDialog, public SharedInstance<frmBorrowedFilmStatus> {
    Q_OBJECT
    friend class SharedInstance<frmBorrowedFilmStatus>;

public:
    // Runs the opening (the section's loans), then shows the window modal.
    int exec() override;
    void done(int result) override;

    // Enter in the search box.
    void SearchBorrowedFilms();
    // A double-click on the list: the selected loan's particulars and its folder; nothing while
    // no line is selected.
    void lvwBorrowed_DblClick();
    void LoadFolderExams(const QString &requestNum);
    void MarkFolderExams();

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraSearch = nullptr;
    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QGroupBox *frmList = nullptr;
    ReportListView *lvwBorrowed = nullptr;
    QLabel *imgReturned = nullptr;
    QLabel *imgUnReturned = nullptr;
    QLabel *imgDue = nullptr;
    QPushButton *cmdCloseA = nullptr;

    QFrame *fmeBorrowedFilm = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtRequestNum = nullptr;
    QLineEdit *txtProcedure = nullptr;
    QLabel *lblFileNumber = nullptr;
    QGroupBox *fraBorrowedBy = nullptr;
    QLineEdit *txtBorrowedBy = nullptr;
    QLineEdit *txtBorrowedDate = nullptr;
    QGroupBox *fraReturnedBy = nullptr;
    QLineEdit *txtReturnedBy = nullptr;
    QLineEdit *txtReturnedDate = nullptr;
    QLabel *lblUserName = nullptr;
    QPushButton *cmdView = nullptr;
    QPushButton *cmdClose = nullptr;

    QFrame *fmeFolder = nullptr;
    FlexGrid *grdFolder = nullptr;
    QPushButton *cmdBack = nullptr;
    // The folder grid's mark of an exam (the first picture of its image list).
    QPixmap imgList;

private:
    frmBorrowedFilmStatus();
    void buildSearchFrame();
    void buildListFrame();
    void buildLoanPanel();
    QWidget *buildLoanFields();
    void buildFolderFrame();
    QHBoxLayout *buildLegend();
    void connectControls();
    void Form_Load();
    // Lists the loans of a kind and text, how many; with `withUser` the "User" column is filled.
    int listLoans(const QString &kind, const QString &text, bool withUser);
    void clearDetail();
    void log(const QString &phrase) const;
};

} // namespace ris
